#include "dictionary/dictionary.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

#include "dictionary/cp936.h"
#include "dictionary/tone_marks.h"
#include "dictionary/utf16.h"

namespace zivaro {

namespace {

constexpr char16_t kRecordSeparator = u'^';

std::u16string load_text(const std::filesystem::path& path, DictionaryForm form,
                         std::vector<std::filesystem::path>* missing)
{
    std::string bytes;
    std::u16string text = read_whole_file(path, bytes) ? std::u16string() : dictionary_text_from_bytes(bytes, form);
    if (text.empty() && missing) missing->push_back(path);
    return text;
}

std::u16string two_digits(int n)
{
    std::u16string s;
    if (n < 10) s.push_back(u'0');
    for (char c : std::to_string(n)) s.push_back(static_cast<char16_t>(c));
    return s;
}

std::u16string quwei_answer(char32_t c)
{
    const cp936::Encoded e = cp936::encode(c);
    // Only GB2312 characters have an area and a position; for the rest of GBK
    // the formula would give nonsense such as 0-310-96.
    if (e.bytes[0] < 0xA1 || e.bytes[1] < 0xA1) return std::u16string(kMissing);
    return two_digits(e.bytes[0] - 0xA0) + two_digits(e.bytes[1] - 0xA0);
}

}  // namespace

std::optional<std::string> read_whole_file(const std::filesystem::path& path, std::string& bytes,
                                           std::uintmax_t largest)
{
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec) return ec.message();
    if (std::filesystem::is_directory(status)) return std::make_error_code(std::errc::is_a_directory).message();
    if (!std::filesystem::is_regular_file(status)) return "not a regular file";
    errno = 0;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::error_code(errno, std::generic_category()).message();
    const std::streamoff size = in.tellg();
    if (size < 0) return "cannot tell its size";
    if (static_cast<std::uintmax_t>(size) > largest) return std::make_error_code(std::errc::file_too_large).message();
    bytes.assign(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    // A file that shrank while we read it gives what could be read.
    in.read(bytes.data(), size);
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return "read error";
    return std::nullopt;
}

bool is_two_byte_gbk(char32_t c)
{
    return cp936::encode(c).is_two_byte();
}

std::u16string dictionary_text_from_bytes(std::string_view bytes, DictionaryForm form)
{
    if (bytes.empty()) return {};
    std::u16string text(1, kRecordSeparator);
    cp936::decode_append(bytes, text);
    // Line breaks become separators in place: the text only ever shrinks.
    std::size_t out = 1;
    for (std::size_t in = 1; in < text.size(); ++in) {
        const char16_t c = text[in];
        if (c == u'\r' && in + 1 < text.size() && text[in + 1] == u'\n') {
            text[out++] = kRecordSeparator;
            ++in;
        } else {
            text[out++] = c == u'\n' ? kRecordSeparator : c;
        }
    }
    text.resize(out);
    // A last line without its line break is still a record.
    if (text.back() != kRecordSeparator || form == DictionaryForm::Pinyin) text.push_back(kRecordSeparator);
    return text;
}

Dictionary::Dictionary(std::u16string wubi86, std::u16string wubi98, std::u16string pinyin)
    : wubi86_(std::move(wubi86)), wubi98_(std::move(wubi98)), pinyin_(std::move(pinyin))
{
}

Dictionary Dictionary::load_from_program_folder(const std::filesystem::path& program_folder)
{
    return load_from(program_folder / kDataFolder);
}

Dictionary Dictionary::load_from(const std::filesystem::path& data_folder, std::vector<std::filesystem::path>* missing)
{
    std::u16string wubi86 = load_text(data_folder / kWubi86File, DictionaryForm::Wubi, missing);
    std::u16string wubi98 = load_text(data_folder / kWubi98File, DictionaryForm::Wubi, missing);
    std::u16string pinyin = load_text(data_folder / kPinyinFile, DictionaryForm::Pinyin, missing);
    return Dictionary(std::move(wubi86), std::move(wubi98), std::move(pinyin));
}

std::u16string Dictionary::look_up(std::u16string_view kind_name, std::u16string_view text) const
{
    if (text.empty()) return {};
    if (!is_two_byte_gbk(utf16::code_point_at(text, 0).value)) return std::u16string(kNotChinese);
    const auto kind = lookup_kind_from_name(kind_name);
    if (!kind) return {};
    return look_up(*kind, text);
}

std::u16string Dictionary::look_up(LookupKind kind, std::u16string_view text) const
{
    if (text.empty()) return {};
    const char32_t first = utf16::code_point_at(text, 0).value;
    if (!is_two_byte_gbk(first)) return std::u16string(kNotChinese);
    switch (kind) {
    case LookupKind::Pinyin: return pinyin_answer(text);
    case LookupKind::Wubi86: return wubi_answer(wubi86_, text);
    case LookupKind::Wubi98: return wubi_answer(wubi98_, text);
    case LookupKind::Quwei: return quwei_answer(first);
    }
    return {};
}

// Every line on which `text` stands gives its reading: the line's text before its
// first "=" (hao3), tone-marked, then two spaces; lines without "=" give nothing.
std::u16string Dictionary::pinyin_answer(std::u16string_view text) const
{
    std::u16string answer;
    const std::u16string& table = pinyin_.text();
    for (auto at = pinyin_.find(text); at; at = pinyin_.find(text, *at + 1)) {
        const auto line_start = pinyin_.last_before(kRecordSeparator, *at);
        if (!line_start) break;
        const auto equals = pinyin_.first_from(u'=', *line_start + 1);
        if (!equals || *equals >= *at + text.size()) continue;
        answer += mark_tones(std::u16string_view(table).substr(*line_start + 1, *equals - *line_start - 1));
        answer += u"  ";
    }
    return answer.empty() ? std::u16string(kMissing) : answer;
}

// Every record in which `text` stands gives the codes after it up to the end of
// the record; each distinct code is answered once, followed by one space.
std::u16string Dictionary::wubi_answer(const IndexedText& table, std::u16string_view text)
{
    std::vector<std::u16string_view> codes;
    const std::u16string_view records = table.text();
    for (auto at = table.find(text); at; at = table.find(text, *at + 1)) {
        const std::size_t rest_start = *at + text.size();
        const auto record_end = table.first_from(kRecordSeparator, rest_start);
        if (!record_end) break;
        const std::u16string_view rest = records.substr(rest_start, *record_end - rest_start);
        for (std::size_t from = 0; from < rest.size();) {
            std::size_t space = rest.find(u' ', from);
            if (space == std::u16string_view::npos) space = rest.size();
            const std::u16string_view code = rest.substr(from, space - from);
            if (!code.empty() && std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
            from = space + 1;
        }
    }
    if (codes.empty()) return std::u16string(kMissing);
    std::u16string answer;
    for (const auto code : codes) {
        answer += code;
        answer += u' ';
    }
    return answer;
}

}  // namespace zivaro
