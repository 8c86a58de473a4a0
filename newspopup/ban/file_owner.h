#pragma once

#include <filesystem>

namespace zivaro {

// Whether `path` (links followed) belongs to a user other than the one this
// program runs as; false for a path that cannot be looked at.
bool belongs_to_someone_else(const std::filesystem::path& path);

// Whether `path` itself is a symbolic link made by someone other than this
// user or the superuser, whose links everyone trusts; on Windows, where only
// the privileged make links, never.
bool is_link_of_someone_else(const std::filesystem::path& path);

}  // namespace zivaro
