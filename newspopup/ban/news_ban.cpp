#include "newspopup/ban/news_ban.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string>
#include <string_view>

#include "newspopup/ban/settings_file_check.h"

namespace zivaro {
namespace {

constexpr std::string_view kBlanks = " \t";

bool is_blank(std::string_view line)
{
    return line.find_first_not_of(kBlanks) == std::string_view::npos;
}

// The number a line starts with after its blanks, 0 when it starts with none:
// "1abc" is 1, "1.5" is 1.5.
double leading_number(std::string_view line)
{
    line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
    if (line.starts_with('+')) {
        line.remove_prefix(1);
    }
    double value = 0;
    if (std::from_chars(line.data(), line.data() + line.size(), value).ec != std::errc{}) {
        return 0;
    }
    return value;
}

bool says_on(std::string_view line)
{
    return line == "True" || leading_number(line) == 1.0;
}

}  // namespace

std::filesystem::path news_ban_file(const std::filesystem::path& settings_folder)
{
    return settings_folder.empty() ? settings_folder : settings_folder / kNewsBanFileName;
}

bool ban_file_says_on(const std::filesystem::path& file)
{
    // Only a regular file is read: a device or a pipe of that name could
    // stall start-up.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(kNewsBanReadLimit, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return ban_text_says_on(text);
}

bool ban_text_says_on(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // The first line with text decides; the lines after it never count.
        if (!is_blank(line)) {
            return says_on(line);
        }
    }
    return false;
}

NewsBan::NewsBan(std::filesystem::path file) : file_(std::move(file)) {}

void NewsBan::read_file()
{
    on_ = ban_file_says_on(file_);
}

bool NewsBan::toggle()
{
    on_ = !on_;
    save_problem_ = write_settings_file(file_, on_ ? "True\r\n" : "False\r\n");
    return on_;
}

}  // namespace zivaro
