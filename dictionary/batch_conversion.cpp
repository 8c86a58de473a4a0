#include "dictionary/batch_conversion.h"

#include "dictionary/cp936.h"
#include "dictionary/utf16.h"

namespace zivaro {

namespace {
constexpr std::u16string_view kNotLookedUp = u"###";
constexpr std::u16string_view kLineBreak = u"\r\n";
}  // namespace

BatchConverter::BatchConverter(const Dictionary& dictionary, LookupKind kind) : dictionary_(dictionary), kind_(kind) {}

const std::u16string& BatchConverter::item(char32_t c)
{
    const auto [slot, is_new] = items_.try_emplace(c);
    if (!is_new) return slot->second;
    if (is_two_byte_gbk(c)) {
        // Two-byte characters are all in the BMP: one code unit each.
        const char16_t unit = static_cast<char16_t>(c);
        const std::u16string answer = dictionary_.look_up(kind_, std::u16string_view(&unit, 1));
        slot->second = answer.substr(0, answer.find(u' '));
    } else {
        slot->second = kNotLookedUp;
    }
    return slot->second;
}

void BatchConverter::append_line(std::u16string_view line, std::u16string& out)
{
    for (std::size_t i = 0; i < line.size();) {
        const auto [c, units] = utf16::code_point_at(line, i);
        i += units;
        if (c == u' ') continue;
        out += item(c);
        out.push_back(u' ');
    }
}

std::u16string convert_text(const Dictionary& dictionary, LookupKind kind, std::u16string_view text)
{
    BatchConverter converter(dictionary, kind);
    std::u16string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(kLineBreak, start);
        converter.append_line(text.substr(start, end == std::u16string_view::npos ? end : end - start), out);
        out += kLineBreak;
        if (end == std::u16string_view::npos) break;
        start = end + kLineBreak.size();
    }
    // A text without any line break counts as one line followed by an empty one.
    if (text.find(kLineBreak) == std::u16string_view::npos) out += kLineBreak;
    return out;
}

}  // namespace zivaro
