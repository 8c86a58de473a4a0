#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zivaro {

// The file in the settings folder (beside a portable program, else the user's
// configuration folder) that keeps the user's ban on the automatic news pop-up
// between runs.
inline constexpr char kNewsBanFileName[] = "v.sz";

// Empty when there is no settings folder: the ban then lasts one run.
std::filesystem::path news_ban_file(const std::filesystem::path& settings_folder);

// What a ban file says: on when its first non-blank line is exactly "True",
// or starts (after blanks) with a number equal to 1. A missing file, anything
// that is not a regular file, and a file that cannot be read all say off.
bool ban_file_says_on(const std::filesystem::path& file);

// The same rule on a file's text.
bool ban_text_says_on(std::string_view text);

// Only the start of a ban file is read: the file we write holds six bytes, and
// a file of a gigabyte must not stall start-up or fill the memory.
inline constexpr std::size_t kNewsBanReadLimit = 1 << 20;

// The ban on the automatic news pop-up: off until read, flipped by the user,
// and written back at every flip.
class NewsBan {
public:
    explicit NewsBan(std::filesystem::path file);

    // Start-up: takes the state the file holds.
    void read_file();

    // Flips the ban and rewrites the file as one line, "True" or "False",
    // making its folder first when it is missing. The ban flips even when the
    // file cannot or must not be written (see settings_file_refusal); the file
    // then keeps what it held and `save_problem` says why. Returns the new
    // state.
    bool toggle();

    bool is_on() const { return on_; }
    const std::filesystem::path& file() const { return file_; }

    // Why the last toggle could not save the ban; nothing when it did.
    const std::optional<std::string>& save_problem() const { return save_problem_; }

private:
    std::filesystem::path file_;
    bool on_ = false;
    std::optional<std::string> save_problem_;
};

}  // namespace zivaro
