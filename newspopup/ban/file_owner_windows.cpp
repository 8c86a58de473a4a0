#include "newspopup/ban/file_owner.h"

// windows.h first: the other system headers build on it.
#include <windows.h>

#include <aclapi.h>
#include <vector>

namespace zivaro {
namespace {

// The process token's TokenUser or TokenOwner: the user, and the owner the
// files it makes get (the Administrators group when it runs elevated).
bool token_names(TOKEN_INFORMATION_CLASS kind, PSID owner)
{
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
    DWORD size = 0;
    ::GetTokenInformation(token, kind, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    bool same = false;
    if (size > 0 && ::GetTokenInformation(token, kind, buffer.data(), size, &size)) {
        // TOKEN_USER and TOKEN_OWNER both begin with the SID's address.
        const PSID sid = kind == TokenUser ? reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid
                                           : reinterpret_cast<TOKEN_OWNER*>(buffer.data())->Owner;
        same = ::EqualSid(sid, owner) != 0;
    }
    ::CloseHandle(token);
    return same;
}

}  // namespace

bool belongs_to_someone_else(const std::filesystem::path& path)
{
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr,
                                nullptr, &descriptor) != ERROR_SUCCESS) {
        return false;
    }
    const bool ours = token_names(TokenUser, owner) || token_names(TokenOwner, owner);
    ::LocalFree(descriptor);
    return !ours;
}

bool is_link_of_someone_else(const std::filesystem::path&)
{
    return false;
}

}  // namespace zivaro
