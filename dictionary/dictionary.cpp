#include "dictionary/dictionary.h"

#include <algorithm>

#include "dictionary/cp936.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/record_form.h"
#include "dictionary/utf16.h"

namespace zivaro {

namespace {

// The outcome for a text before anything is looked up; Found when there is
// a Chinese character to look up.
AnswerOutcome outcome_of_text(std::u16string_view text)
{
    if (text.empty()) return AnswerOutcome::NoText;
    return is_two_byte_gbk(utf16::code_point_at(text, 0).value) ? AnswerOutcome::Found : AnswerOutcome::NotChinese;
}

template <class Value>
LookupAnswer<Value> answer_of(Value value)
{
    const bool missing = value.empty();
    return {missing ? AnswerOutcome::Missing : AnswerOutcome::Found, std::move(value)};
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

ReadingsAnswer Dictionary::readings(std::u16string_view text) const
{
    if (const AnswerOutcome outcome = outcome_of_text(text); outcome != AnswerOutcome::Found) return {outcome, {}};
    std::vector<Reading> readings = compiled_readings(text);
    if (readings.empty()) {
        for (std::u16string& reading : pinyin_.readings(text)) readings.push_back({std::move(reading)});
    }
    return answer_of(std::move(readings));
}

// From the compiled data when it knows the character or the word, so that
// readings come most used first; none when it does not.
std::vector<Reading> Dictionary::compiled_readings(std::u16string_view text) const
{
    std::vector<Reading> readings;
    if (text.size() == 1) {
        for (PinyinData::ReadingId id : pinyin_data_.ranked_readings(text.front())) {
            readings.push_back({marked_reading(pinyin_data_, id)});
        }
    } else if (const auto word = pinyin_data_.word_of(text)) {
        Reading syllables;
        for (PinyinData::ReadingId id : pinyin_data_.word_readings(*word)) {
            syllables.push_back(marked_reading(pinyin_data_, id));
        }
        if (!syllables.empty()) readings.push_back(std::move(syllables));
    }
    return readings;
}

CodesAnswer Dictionary::codes(LookupKind layout, std::u16string_view text) const
{
    if (const AnswerOutcome outcome = outcome_of_text(text); outcome != AnswerOutcome::Found) return {outcome, {}};
    return answer_of(layout == LookupKind::Wubi98 ? wubi98_.codes(text) : wubi86_.codes(text));
}

QuweiAnswer Dictionary::quwei(std::u16string_view text) const
{
    if (const AnswerOutcome outcome = outcome_of_text(text); outcome != AnswerOutcome::Found) return {outcome, 0};
    const cp936::Encoded e = cp936::encode(utf16::code_point_at(text, 0).value);
    // Only GB2312 characters have an area and a position; for the rest of GBK
    // the formula would give nonsense such as 0-310-96.
    if (e.bytes[0] < 0xA1 || e.bytes[1] < 0xA1) return {AnswerOutcome::Missing, 0};
    return {AnswerOutcome::Found, (e.bytes[0] - 0xA0) * 100 + (e.bytes[1] - 0xA0)};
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
