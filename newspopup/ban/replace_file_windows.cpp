#include "newspopup/ban/replace_file.h"

// windows.h first: the other system headers build on it.
#include <windows.h>

#include <string>
#include <system_error>

namespace zivaro {
namespace {

namespace fs = std::filesystem;

std::string reason_of_last_error()
{
    return std::system_category().message(static_cast<int>(::GetLastError()));
}

// A new file beside `target` that no one else has opened: its name is taken
// afresh until one is free.
HANDLE create_temporary_beside(const fs::path& target, fs::path& temporary)
{
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        temporary = folder / (L"." + target.filename().wstring() + L"." + std::to_wstring(::GetCurrentProcessId()) +
                              L"-" + std::to_wstring(::GetTickCount64() + attempt) + L".tmp");
        const HANDLE file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;
}

bool write_all(HANDLE file, std::string_view contents)
{
    while (!contents.empty()) {
        DWORD written = 0;
        if (!::WriteFile(file, contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr) ||
            written == 0) {
            return false;
        }
        contents.remove_prefix(written);
    }
    return true;
}

}  // namespace

// The new text reaches the disk in a file of its own, which then takes the
// old one's place in one step that is itself written through.
std::optional<std::string> replace_regular_file_contents(const fs::path& target, std::string_view contents)
{
    fs::path temporary;
    const HANDLE file = create_temporary_beside(target, temporary);
    if (file == INVALID_HANDLE_VALUE) return reason_of_last_error();
    const bool written = write_all(file, contents) && ::FlushFileBuffers(file);
    std::string reason = written ? std::string() : reason_of_last_error();
    const bool closed = ::CloseHandle(file);
    if (written && closed &&
        ::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return std::nullopt;
    }
    if (reason.empty()) reason = reason_of_last_error();
    ::DeleteFileW(temporary.c_str());
    return reason;
}

}  // namespace zivaro
