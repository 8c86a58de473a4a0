#include "mainwindow/save_target.h"

#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace zivaro {
namespace {

namespace fs = std::filesystem;

std::string user_name(uid_t user)
{
    const passwd* account = ::getpwuid(user);
    return account != nullptr && account->pw_name != nullptr ? account->pw_name : "uid " + std::to_string(user);
}

bool made_by_someone_trusted(const struct stat& link_status, const fs::path& folder)
{
    struct stat folder_status {};
    return link_status.st_uid == ::geteuid() ||
           (::stat(folder.c_str(), &folder_status) == 0 && link_status.st_uid == folder_status.st_uid);
}

// The file the link leads to; a link that leads nowhere is replaced itself.
fs::path link_target(const fs::path& link)
{
    std::error_code error;
    const fs::path target = fs::canonical(link, error);
    return error ? link : target;
}

std::optional<SaveRefusal> file_refusal(const fs::path& file)
{
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0) return std::nullopt;  // a new file
    if (S_ISLNK(status.st_mode)) return std::nullopt;               // a link to nowhere, replaced itself
    if (!S_ISREG(status.st_mode)) return SaveRefusal{SaveRefusalReason::NotAFile, {}, file};
    if (status.st_uid != ::geteuid()) return SaveRefusal{SaveRefusalReason::ForeignFile, user_name(status.st_uid), file};
    if ((status.st_mode & S_IWUSR) == 0) return SaveRefusal{SaveRefusalReason::ReadOnly, {}, file};
    return std::nullopt;
}

}  // namespace

SaveTarget save_target(const fs::path& chosen)
{
    struct stat status {};
    if (::lstat(chosen.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
        return {.file = chosen, .refusal = file_refusal(chosen)};
    }
    const fs::path folder = chosen.has_parent_path() ? chosen.parent_path() : fs::path(".");
    if (!made_by_someone_trusted(status, folder)) {
        std::error_code error;
        const fs::path target = fs::weakly_canonical(folder / fs::read_symlink(chosen, error), error);
        return {.file = chosen,
                .refusal = SaveRefusal{SaveRefusalReason::ForeignLink, user_name(status.st_uid), target}};
    }
    const fs::path target = link_target(chosen);
    return {.file = target, .refusal = file_refusal(target)};
}

}  // namespace zivaro
