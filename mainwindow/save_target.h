#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zivaro {

// Why the file the user chose to save into must not be replaced.
enum class SaveRefusalReason {
    ForeignLink,  // a link someone else made, in a folder that is not theirs
    ForeignFile,  // a file of another user
    ReadOnly,     // a file its owner keeps from being written
    NotAFile,     // a folder, a device, a named pipe
};

struct SaveRefusal {
    SaveRefusalReason reason;
    std::string owner;              // the user whose link or file it is
    std::filesystem::path target;   // the file that would have been written, where a link leads
};

// Where a save to `chosen` writes: the file itself or, through a link, the
// file the link leads to; or why it must not. A link is followed only when
// the user or the folder's owner made it, as the kernel follows links in
// shared sticky folders such as /tmp: a link another user planted there
// must not turn a save into the overwriting of the user's own files. A file
// that is another user's, read-only or no ordinary file is never replaced.
struct SaveTarget {
    std::filesystem::path file;
    std::optional<SaveRefusal> refusal;
};

SaveTarget save_target(const std::filesystem::path& chosen);

}  // namespace zivaro
