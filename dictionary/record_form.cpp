#include "dictionary/record_form.h"

#include "dictionary/cp936.h"
#include "dictionary/utf8.h"

namespace zivaro {
namespace {

constexpr std::size_t kShownRecord = 40;  // bytes of a record quoted in a message

bool is_letter(char c)
{
    return c >= 'a' && c <= 'z';
}

// Takes the letters at the start of `line`; false when there are none.
bool take_letters(std::string_view& line)
{
    std::size_t n = 0;
    while (n < line.size() && is_letter(line[n])) ++n;
    line.remove_prefix(n);
    return n > 0;
}

// Takes one character of two bytes in code page 936; false when none starts `line`.
bool take_chinese_character(std::string_view& line)
{
    if (line.size() < 2 || cp936::decode_pair(static_cast<std::uint8_t>(line[0]), static_cast<std::uint8_t>(line[1])) == 0) {
        return false;
    }
    line.remove_prefix(2);
    return true;
}

// "中 k khk"
bool is_codes_record(std::string_view line)
{
    if (!take_chinese_character(line) || line.empty()) return false;
    while (!line.empty()) {
        if (line.front() != ' ') return false;
        line.remove_prefix(1);
        if (!take_letters(line)) return false;
    }
    return true;
}

// "zhong1=中钟"
bool is_readings_record(std::string_view line)
{
    if (!take_letters(line) || line.size() < 2 || line[0] < '1' || line[0] > '5' || line[1] != '=') return false;
    line.remove_prefix(2);
    if (!take_chinese_character(line)) return false;
    while (take_chinese_character(line)) {
    }
    return line.empty();
}

std::string shown(std::size_t number, std::string_view record)
{
    std::u16string decoded = cp936::decode(record.substr(0, kShownRecord));
    for (char16_t& c : decoded) {
        if (c < 0x20) c = u'?';  // a damaged record may hold anything, a message only text
    }
    const std::string text = utf8::encode(decoded);
    return "record " + std::to_string(number) + " (" + text + (record.size() > kShownRecord ? "…" : "") + ")";
}

}  // namespace

std::optional<std::string> first_damaged_record(std::string_view bytes, LookupKind kind)
{
    const auto in_form = answer_kind(kind).value == AnswerValue::Readings ? is_readings_record : is_codes_record;
    std::size_t number = 0;
    while (!bytes.empty()) {
        ++number;
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (end == std::string_view::npos) return shown(number, line) + " is cut short: the file ends inside it";
        if (!in_form(line)) return shown(number, line) + " is not a record of this dictionary";
    }
    return std::nullopt;
}

}  // namespace zivaro
