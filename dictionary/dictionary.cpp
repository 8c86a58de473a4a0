/*
 * Builds one dictionary from the data folder's files and answers lookups of readings, Wubi codes
 * and quwei codes, and the reverse lookups from a code or syllable to texts. load_from reads only
 * the files of the kinds asked for, noting each unreadable or damaged file as a problem. It then
 * opens the compiled pinyin data and the data beyond code page 936. The constructor hands each
 * text to its pinyin table or code table. Readings and codes try sources in a fixed order:
 * compiled data, then the text tables, then the data beyond code page 936. Quwei codes are
 * computed from code page 936 rather than read from a file, and each code table's reverse index is
 * built only on first need.
 */
#include "dictionary/dictionary.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <unordered_set>
#include <utility>

#include "dictionary/cp936.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/first_character.h"
#include "dictionary/han_character.h"
#include "dictionary/lookups/code_form.h"
#include "dictionary/lookups/wubi_code_index.h"
#include "dictionary/lookups/wubi_word_code.h"
#include "dictionary/record_form.h"
#include "dictionary/tone_marks.h"
#include "dictionary/utf16.h"

namespace zivaro {

namespace {

// The outcome for a text before anything is looked up; Found when there is
// a Han character to look up.
AnswerOutcome outcome_of_text(std::u16string_view text)
{
    // Only the first code point decides: "a中" is NotChinese although a Han character follows.
    if (text.empty()) return AnswerOutcome::NoText;
    return is_han_character(utf16::code_point_at(text, 0).value) ? AnswerOutcome::Found : AnswerOutcome::NotChinese;
}

bool is_asked(std::span<const LookupKind> kinds, LookupKind kind)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Only a folder of an older build lacks the file, so that it is no problem.
BeyondGbkData load_beyond_gbk_data(const std::filesystem::path& data_folder, std::span<const LookupKind> kinds,
                                   std::vector<DictionaryProblem>* problems)
{
    BeyondGbkData data;
    const std::filesystem::path file = data_folder / kBeyondGbkDataFile;
    std::error_code absent;
    // The file is worth opening only when some kind asked for has a column in it.
    const bool asked = std::any_of(kinds.begin(), kinds.end(),
                                   [](LookupKind k) { return answer_kind(k).beyond_gbk_column.has_value(); });
    // With an error_code, symlink_status does not throw: a status error reads as absent, so the
    // empty data answers nothing and no problem is noted.
    if (!asked || !std::filesystem::exists(std::filesystem::symlink_status(file, absent))) return data;
    if (auto problem = data.open(file); problem && problems) {
        // The problem is filed under Pinyin when it is asked, else under the first kind asked;
        // kinds cannot be empty here, since `asked` found one.
        const LookupKind kind = is_asked(kinds, LookupKind::Pinyin) ? LookupKind::Pinyin : kinds.front();
        problems->push_back({file, std::move(*problem), "Han characters beyond code page 936 answer 暂缺", kind});
    }
    return data;
}

template <class Value>
LookupAnswer<Value> answer_of(Value value)
{
    // An empty vector or string means nothing was found, so the outcome is Missing rather than
    // Found with no values.
    const bool missing = value.empty();
    return {missing ? AnswerOutcome::Missing : AnswerOutcome::Found, std::move(value)};
}

// The quwei code of one character; every GB2312 character has an area and a
// position, its punctuation and symbols too (a quwei typist types 。 as 0103);
// for the rest of GBK the formula would give nonsense such as 0-310-96.
std::optional<int> quwei_of_character(char32_t character)
{
    const cp936::Encoded e = cp936::encode(character);
    // Single-byte characters and GBK's extension areas have a byte below 0xA1 and no quwei code.
    // Example: 。 is A1 A3, giving (0xA1−0xA0)·100 + (0xA3−0xA0) = 103, typed 0103.
    if (!e.is_two_byte() || e.bytes[0] < 0xA1 || e.bytes[1] < 0xA1) return std::nullopt;
    return (e.bytes[0] - 0xA0) * 100 + (e.bytes[1] - 0xA0);
}

// The character of a quwei code; GBK gives the empty rows of GB2312 to
// private-use characters, which are none.
std::u16string character_of_quwei(int code)
{
    // The reverse of quwei_of_character: 5448 gives bytes 54+0xA0 = 0xD6 and 48+0xA0 = 0xD0, which
    // is 中.
    const char16_t character = cp936::decode_pair(static_cast<std::uint8_t>(code / 100 + 0xA0),
                                                  static_cast<std::uint8_t>(code % 100 + 0xA0));
    // decode_pair gives 0 for a pair it cannot decode; that pair and private-use characters both
    // yield the empty string, which texts_of_code treats as no character.
    if (character == 0 || (character >= 0xE000 && character <= 0xF8FF)) return {};
    return std::u16string(1, character);
}

// The texts given, each moved to its kind's place.
Dictionary::TextsByKind texts_by_kind(std::initializer_list<std::pair<LookupKind, std::u16string*>> given)
{
    Dictionary::TextsByKind texts;
    // Each given string is moved from, so the caller's strings are left moved-from; kinds not
    // given keep an empty text.
    for (const auto& [kind, text] : given) texts[static_cast<std::size_t>(kind)] = std::move(*text);
    return texts;
}

}  // namespace

// The code index of each code table, each built by the first question that
// needs it, whichever thread asks.
class WubiCodeIndexes {
public:
    const WubiCodeIndex& of(std::size_t table_slot, const WubiTable& table, const PinyinData& data)
    {
        // call_once lets concurrent first questions build the index exactly once while the others
        // wait; later calls only read the built index.
        std::call_once(built_[table_slot], [&] { indexes_[table_slot].emplace(table, data); });
        return *indexes_[table_slot];
    }

private:
    std::array<std::once_flag, kCodeTableCount> built_;
    std::array<std::optional<WubiCodeIndex>, kCodeTableCount> indexes_;
};

// The index holder is created even here, because texts_of_code dereferences code_indexes_ without
// checking.
Dictionary::Dictionary() : code_indexes_(std::make_shared<WubiCodeIndexes>()) {}

Dictionary::Dictionary(std::u16string wubi86_text, std::u16string wubi98_text, std::u16string pinyin_text,
                       PinyinData pinyin_data, BeyondGbkData beyond_gbk_data)
    : Dictionary(texts_by_kind({{LookupKind::Wubi86, &wubi86_text},
                                {LookupKind::Wubi98, &wubi98_text},
                                {LookupKind::Pinyin, &pinyin_text}}),
                 std::move(pinyin_data), std::move(beyond_gbk_data))
{}

Dictionary::Dictionary(TextsByKind texts, PinyinData pinyin_data, BeyondGbkData beyond_gbk_data)
    : pinyin_data_(std::move(pinyin_data)), beyond_gbk_(std::move(beyond_gbk_data)),
      code_indexes_(std::make_shared<WubiCodeIndexes>())
{
    // Each answer kind takes its text by its kind's slot; a kind with no text loaded builds its
    // table from an empty string, whose lookups answer Missing.
    for (const AnswerKind& entry : kAnswerKinds) {
        std::u16string& text = texts[static_cast<std::size_t>(entry.kind)];
        switch (entry.value) {
        case AnswerValue::Readings: pinyin_ = PinyinTable(std::move(text)); break;
        case AnswerValue::Codes: code_tables_[*entry.code_table] = WubiTable(std::move(text)); break;
        // Quwei needs no table: its answers come from code page 936.
        case AnswerValue::Quwei: break;
        }
    }
}

Dictionary Dictionary::load_from_program_folder(const std::filesystem::path& program_folder)
{
    // The other arguments take their declared defaults.
    return load_from(program_folder / kDataFolder);
}

Dictionary Dictionary::load_from(const std::filesystem::path& data_folder, std::span<const LookupKind> kinds,
                                 std::vector<DictionaryProblem>* problems, CompiledPinyinUse compiled_use)
{
    TextsByKind texts;
    const auto text_of = [&texts](LookupKind kind) -> std::u16string& { return texts[static_cast<std::size_t>(kind)]; };
    for (const DictionaryFile& file : kDictionaryFiles) {
        if (!is_asked(kinds, file.kind)) continue;
        const std::filesystem::path path = data_folder / file.name;
        std::string bytes;
        // An unreadable file leaves its kind's text empty, so its lookups answer Missing; the
        // other files still load.
        if (auto problem = read_dictionary_file(path, bytes)) {
            if (problems) problems->push_back({path, std::move(*problem), "its lookups answer 暂缺", file.kind});
            continue;
        }
        text_of(file.kind) = dictionary_text_from_bytes(bytes, file.closing);
        // A damaged file is still used for the records before the damage, so the problem is noted
        // but its text is kept.
        if (auto damage = first_damaged_record(bytes, file.kind); damage && problems) {
            problems->push_back({path, std::move(*damage),
                                 "lookups of the characters it holds from there on may answer 暂缺 or wrongly",
                                 file.kind, true});
        }
    }
    PinyinData pinyin_data;
    const std::filesystem::path compiled = data_folder / kPinyinDataFile;
    std::error_code absent;
    // Code lookups also rely on the compiled data: codes() asks it whether a text is a word, and
    // the reverse code index is built with it. EveryKind therefore opens it even when Pinyin is
    // not asked.
    const bool compiled_needed = compiled_use == CompiledPinyinUse::EveryKind || is_asked(kinds, LookupKind::Pinyin);
    if (compiled_needed && std::filesystem::exists(std::filesystem::symlink_status(compiled, absent))) {
        if (auto problem = pinyin_data.open(compiled); problem && problems) {
            problems->push_back({compiled, std::move(*problem),
                                 "readings come in the pinyin file's order and texts are converted character by "
                                 "character",
                                 LookupKind::Pinyin});
        }
    }
    return Dictionary(std::move(texts), std::move(pinyin_data), load_beyond_gbk_data(data_folder, kinds, problems));
}

ReadingsAnswer Dictionary::readings(std::u16string_view text) const
{
    if (const AnswerOutcome outcome = outcome_of_text(text); outcome != AnswerOutcome::Found) return {outcome, {}};
    // First the compiled data, for readings ranked by use; then the pinyin table; then, for one
    // character beyond code page 936, its readings there with tone marks added.
    std::vector<Reading> readings = compiled_readings(text);
    if (readings.empty()) {
        for (std::u16string& reading : pinyin_.readings(text)) readings.push_back({std::move(reading)});
    }
    if (readings.empty()) {
        for (std::string_view reading : beyond_gbk_values(LookupKind::Pinyin, text)) {
            readings.push_back({mark_tones(std::u16string(reading.begin(), reading.end()))});
        }
    }
    return answer_of(std::move(readings));
}

// From the compiled data when it knows the character or the word, so that
// readings come most used first; none when it does not.
std::vector<Reading> Dictionary::compiled_readings(std::u16string_view text) const
{
    std::vector<Reading> readings;
    // One UTF-16 unit is one character; a character outside the BMP has two units and takes the
    // word branch.
    if (text.size() == 1) {
        for (PinyinData::ReadingId id : pinyin_data_.ranked_readings(text.front())) {
            readings.push_back({marked_reading(pinyin_data_, id)});
        }
    } else if (const auto word = pinyin_data_.word_of(text)) {
        Reading syllables;
        for (PinyinData::ReadingId id : pinyin_data_.word_readings(*word)) {
            syllables.push_back(marked_reading(pinyin_data_, id));
        }
        // A word gives a single Reading holding one marked syllable per character, not one Reading
        // per syllable.
        if (!syllables.empty()) readings.push_back(std::move(syllables));
    }
    return readings;
}

bool Dictionary::is_word(std::u16string_view text) const
{
    return pinyin_data_.word_of(text).has_value();
}

CodesAnswer Dictionary::codes(LookupKind layout, std::u16string_view text) const
{
    if (const AnswerOutcome outcome = outcome_of_text(text); outcome != AnswerOutcome::Found) return {outcome, {}};
    // A word known to the compiled data is answered only by its word code; the table and the data
    // beyond code page 936 are not consulted even when the word code is empty.
    if (is_word(text)) return answer_of(word_codes(layout, text));
    std::vector<std::u16string> codes = wubi_table(layout).codes(text);
    if (codes.empty()) {
        for (std::string_view code : beyond_gbk_values(layout, text)) codes.emplace_back(code.begin(), code.end());
    }
    return answer_of(std::move(codes));
}

// The values of a text that is one character beyond code page 936; the code
// page 936 tables cannot hold such a character.
std::vector<std::string_view> Dictionary::beyond_gbk_values(LookupKind kind, std::u16string_view text) const
{
    const utf16::CodePoint first = utf16::code_point_at(text, 0);
    // Only a text that is exactly one code point qualifies: "中国" has 2 units but its first code
    // point takes 1, so it gets nothing.
    if (first.units != text.size()) return {};
    return beyond_gbk_.values(kind, first.value);
}

// The word code, or none when the table lacks a character of the word.
std::vector<std::u16string> Dictionary::word_codes(LookupKind layout, std::u16string_view word) const
{
    std::vector<std::u16string> full_codes;
    for (char16_t character : word) {
        // Each character's full code is picked from its table codes; one character without a full
        // code means the word has no code.
        full_codes.push_back(full_wubi_code(wubi_table(layout).codes(std::u16string_view(&character, 1))));
        if (full_codes.back().empty()) return {};
    }
    std::u16string code = wubi_word_code(full_codes);
    if (code.empty()) return {};
    return {std::move(code)};
}

QuweiAnswer Dictionary::quwei(std::u16string_view text) const
{
    if (text.empty()) return {AnswerOutcome::NoText, {}};
    // A known word is coded character by character: "中国" gives 5448 and 2590. Any other text is
    // coded by its first character only.
    const std::u16string_view characters = is_word(text) ? text : first_character(text);
    std::vector<int> codes;
    for (std::size_t at = 0; at < characters.size();) {
        const utf16::CodePoint c = utf16::code_point_at(characters, at);
        const auto code = quwei_of_character(c.value);
        // One character without a code empties the whole answer. It is Missing for a Han character
        // outside GB2312 and NotChinese for anything else.
        if (!code) return {is_han_character(c.value) ? AnswerOutcome::Missing : AnswerOutcome::NotChinese, {}};
        codes.push_back(*code);
        at += c.units;
    }
    return answer_of(std::move(codes));
}

TextsAnswer Dictionary::texts_of_code(LookupKind kind, std::u16string_view code) const
{
    if (code.empty()) return {AnswerOutcome::NoText, {}};
    switch (answer_kind(kind).value) {
    case AnswerValue::Readings: return answer_of(texts_of_syllable(code));
    case AnswerValue::Codes: {
        const auto typed = typed_wubi_code(code);
        // A code that does not parse as a typed Wubi code answers Missing without building the
        // index.
        if (!typed) return {AnswerOutcome::Missing, {}};
        const std::size_t slot = *answer_kind(kind).code_table;
        // The first reverse lookup of a layout builds that layout's index from its code table and
        // the compiled data.
        return answer_of(code_indexes_->of(slot, code_tables_[slot], pinyin_data_).texts_of(*typed));
    }
    case AnswerValue::Quwei: {
        std::vector<std::u16string> found;
        if (const auto quwei = typed_quwei(code)) found.push_back(character_of_quwei(*quwei));
        // A valid quwei code for an empty row or a private-use character decodes to an empty
        // string, cleared here so the answer is Missing.
        if (!found.empty() && found.front().empty()) found.clear();
        return answer_of(std::move(found));
    }
    }
    // Reached only by an AnswerValue outside the three handled cases.
    return {AnswerOutcome::Missing, {}};
}

// Each character once, at its first tone: one read in several tones of the
// syllable is found by the first.
std::vector<std::u16string> Dictionary::texts_of_syllable(std::u16string_view code) const
{
    std::vector<std::u16string> texts;
    const auto typed = typed_syllable(code);
    if (!typed) return texts;
    std::unordered_set<std::u16string> seen;
    for (ToneCharacter& c : pinyin_.characters_of_syllable(typed->syllable, SIZE_MAX)) {
        // Tone 0 means the syllable was typed without a tone, so every tone matches. `seen` keeps
        // a character read in several tones at the place of its first listing.
        if ((typed->tone == 0 || c.tone == typed->tone) && seen.insert(c.character).second) {
            texts.push_back(std::move(c.character));
        }
    }
    return texts;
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
