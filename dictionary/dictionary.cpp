#include "dictionary/dictionary.h"

#include <algorithm>

#include "dictionary/cp936.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/record_form.h"
#include "dictionary/special_answers.h"
#include "dictionary/utf16.h"

namespace zivaro {

namespace {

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

// A character's readings, each followed by two spaces.
std::u16string character_readings_answer(const PinyinData& data, std::span<const PinyinData::ReadingId> readings)
{
    std::u16string answer;
    for (PinyinData::ReadingId id : readings) answer += marked_reading(data, id) + u"  ";
    return answer;
}

// A word's reading: its syllables apart by one space, then two spaces.
std::u16string word_reading_answer(const PinyinData& data, std::span<const PinyinData::ReadingId> readings)
{
    std::u16string answer;
    for (PinyinData::ReadingId id : readings) answer += (answer.empty() ? u"" : u" ") + marked_reading(data, id);
    return answer.empty() ? answer : answer + u"  ";
}

}  // namespace

Dictionary::Dictionary(std::u16string wubi86_text, std::u16string wubi98_text, std::u16string pinyin_text,
                       PinyinData pinyin_data)
    : wubi86_(std::move(wubi86_text)), wubi98_(std::move(wubi98_text)), pinyin_(std::move(pinyin_text)),
      pinyin_data_(std::move(pinyin_data))
{}

Dictionary Dictionary::load_from_program_folder(const std::filesystem::path& program_folder)
{
    return load_from(program_folder / kDataFolder);
}

Dictionary Dictionary::load_from(const std::filesystem::path& data_folder, std::span<const LookupKind> kinds,
                                 std::vector<DictionaryProblem>* problems)
{
    std::u16string texts[std::size(kAllLookupKinds)];  // by kind
    const auto text_of = [&texts](LookupKind kind) -> std::u16string& { return texts[static_cast<std::size_t>(kind)]; };
    for (const DictionaryFile& file : kDictionaryFiles) {
        if (std::find(kinds.begin(), kinds.end(), file.kind) == kinds.end()) continue;
        const std::filesystem::path path = data_folder / file.name;
        std::string bytes;
        if (auto problem = read_dictionary_file(path, bytes)) {
            if (problems) problems->push_back({path, std::move(*problem), "its lookups answer 暂缺", file.kind});
            continue;
        }
        text_of(file.kind) = dictionary_text_from_bytes(bytes, file.closing);
        if (auto damage = first_damaged_record(bytes, file.kind); damage && problems) {
            problems->push_back({path, std::move(*damage),
                                 "lookups of the characters it holds from there on may answer 暂缺 or wrongly",
                                 file.kind, true});
        }
    }
    PinyinData pinyin_data;
    const std::filesystem::path compiled = data_folder / kPinyinDataFile;
    std::error_code absent;
    if (std::find(kinds.begin(), kinds.end(), LookupKind::Pinyin) != kinds.end() &&
        std::filesystem::exists(std::filesystem::symlink_status(compiled, absent))) {
        if (auto problem = pinyin_data.open(compiled); problem && problems) {
            problems->push_back({compiled, std::move(*problem),
                                 "readings come in the pinyin file's order and texts are converted character by "
                                 "character",
                                 LookupKind::Pinyin});
        }
    }
    return Dictionary(std::move(text_of(LookupKind::Wubi86)), std::move(text_of(LookupKind::Wubi98)),
                      std::move(text_of(LookupKind::Pinyin)), std::move(pinyin_data));
}

std::u16string Dictionary::look_up(LookupKind kind, std::u16string_view text) const
{
    if (text.empty()) return {};
    const char32_t first = utf16::code_point_at(text, 0).value;
    if (!is_two_byte_gbk(first)) return std::u16string(kNotChinese);
    switch (kind) {
    case LookupKind::Pinyin: return pinyin_answer(text);
    case LookupKind::Wubi86: return wubi86_.codes_answer(text);
    case LookupKind::Wubi98: return wubi98_.codes_answer(text);
    case LookupKind::Quwei: return quwei_answer(first);
    }
    return {};
}

// From the compiled data when it knows the character or the word, so that
// readings come most used first; else from the pinyin file.
std::u16string Dictionary::pinyin_answer(std::u16string_view text) const
{
    if (text.size() == 1) {
        const auto ranked = pinyin_data_.ranked_readings(text.front());
        if (!ranked.empty()) return character_readings_answer(pinyin_data_, ranked);
    } else if (const auto word = pinyin_data_.word_of(text)) {
        std::u16string answer = word_reading_answer(pinyin_data_, pinyin_data_.word_readings(*word));
        if (!answer.empty()) return answer;
    }
    return pinyin_.readings_answer(text);
}

std::vector<std::u16string> Dictionary::syllables_of_letter(char16_t letter, std::size_t limit) const
{
    return pinyin_.syllables_of_letter(letter, limit);
}

std::vector<ToneCharacter> Dictionary::characters_of_syllable(std::u16string_view syllable, std::size_t limit) const
{
    return pinyin_.characters_of_syllable(syllable, limit);
}

}  // namespace zivaro
