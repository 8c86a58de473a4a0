#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "dictionary/dictionary_text.h"

namespace zivaro {

// The kinds of code a lookup can answer, in the order of kAnswerKinds.
enum class LookupKind { Pinyin, Wubi86, Wubi98, Quwei };

// What a kind's answer is made of, and so how it is stored, shown and
// converted: the code that genuinely differs between kinds switches on this,
// not on the kind.
enum class AnswerValue {
    Readings,  // pinyin readings, a record `ba1=八 巴` per syllable
    Codes,     // input codes, a record `中 k kh khk` per character
    Quwei,     // the GB2312 area and position, computed, not stored
};

// How a code of the kind is typed to find characters by it.
enum class TypedCodeForm {
    Syllable,     // letters and at most one tone digit: zhong, zhong1, lü
    LetterCode,   // 1 to 4 letters a-y
    QuweiDigits,  // four digits, area and position each 01-94
};

// How a word of the phrase table gets its answer.
enum class WordCodeRule {
    PhraseReadings,  // the phrase table's own readings
    WubiRules,       // built from its characters' full codes by the Wubi word rules
    None,            // a word has none
};

// Everything that sets one kind of answer apart from the others. The fronts,
// the data loading and the documents take their list of kinds from here.
struct AnswerKind {
    LookupKind kind;
    std::string_view key;      // ASCII, for command lines, data keys and JSON
    std::u16string_view name;  // the Chinese name the window and the command line take
    std::string_view label;    // its answer line's label, padded to eight terminal columns
    AnswerValue value;
    std::string_view data_file;                    // in the data folder; empty when nothing is stored
    RecordClosing closing;                         // how that file's records end
    std::optional<std::size_t> beyond_gbk_column;  // its values beyond code page 936
    std::optional<std::size_t> code_table;         // its slot among the code tables and indexes
    TypedCodeForm typed_code;
    WordCodeRule word_codes;
    bool converts;  // a text can be converted into it
    // How the command line speaks of a typed code of the kind.
    std::string_view code_name;       // "Wubi-86 code"
    std::string_view code_written;    // how one is written
    std::string_view code_not_found;  // what a code that finds nothing is told
};

inline constexpr AnswerKind kAnswerKinds[] = {
    {.kind = LookupKind::Pinyin,
     .key = "pinyin",
     .name = u"拼音",
     .label = "拼 音:  ",
     .value = AnswerValue::Readings,
     .data_file = "3.jpg",
     .closing = RecordClosing::ExtraSeparator,
     .beyond_gbk_column = 0,
     .code_table = std::nullopt,
     .typed_code = TypedCodeForm::Syllable,
     .word_codes = WordCodeRule::PhraseReadings,
     .converts = true,
     .code_name = "pinyin syllable",
     .code_written = "letters, ü written ü, v or u:, and at most one tone digit 1-5 (zhong, zhong1, lü)",
     .code_not_found = "no character is read so"},
    {.kind = LookupKind::Wubi86,
     .key = "wubi86",
     .name = u"86五笔",
     .label = "86五笔: ",
     .value = AnswerValue::Codes,
     .data_file = "1.jpg",
     .closing = RecordClosing::Plain,
     .beyond_gbk_column = 1,
     .code_table = 0,
     .typed_code = TypedCodeForm::LetterCode,
     .word_codes = WordCodeRule::WubiRules,
     .converts = true,
     .code_name = "Wubi-86 code",
     .code_written = "1 to 4 letters a-y",
     .code_not_found = "it types no character"},
    {.kind = LookupKind::Wubi98,
     .key = "wubi98",
     .name = u"98五笔",
     .label = "98五笔: ",
     .value = AnswerValue::Codes,
     .data_file = "2.jpg",
     .closing = RecordClosing::Plain,
     .beyond_gbk_column = 2,
     .code_table = 1,
     .typed_code = TypedCodeForm::LetterCode,
     .word_codes = WordCodeRule::WubiRules,
     .converts = true,
     .code_name = "Wubi-98 code",
     .code_written = "1 to 4 letters a-y",
     .code_not_found = "it types no character"},
    {.kind = LookupKind::Quwei,
     .key = "quwei",
     .name = u"区位",
     .label = "区位码: ",
     .value = AnswerValue::Quwei,
     .data_file = {},
     .closing = RecordClosing::Plain,
     .beyond_gbk_column = std::nullopt,
     .code_table = std::nullopt,
     .typed_code = TypedCodeForm::QuweiDigits,
     .word_codes = WordCodeRule::None,
     .converts = true,
     .code_name = "quwei code",
     .code_written = "four digits, area and position each 01-94 (5448)",
     .code_not_found = "no character has it"},
};

inline constexpr std::size_t kAnswerKindCount = std::size(kAnswerKinds);

// Every kind, in the order the window's rows and the command line's answer
// lines show them.
inline constexpr std::array<LookupKind, kAnswerKindCount> kAllLookupKinds = [] {
    std::array<LookupKind, kAnswerKindCount> kinds{};
    for (std::size_t k = 0; k < kAnswerKindCount; ++k) kinds[k] = kAnswerKinds[k].kind;
    return kinds;
}();

// The entry of a kind. Entries lie in the order of the enumeration, so this
// is an index, cheap enough for any loop.
constexpr const AnswerKind& answer_kind(LookupKind kind)
{
    return kAnswerKinds[static_cast<std::size_t>(kind)];
}

// How many code tables (and code indexes) the dictionary holds.
inline constexpr std::size_t kCodeTableCount = [] {
    std::size_t count = 0;
    for (const AnswerKind& entry : kAnswerKinds) count += entry.code_table.has_value() ? 1 : 0;
    return count;
}();

// How many columns the compiled data beyond code page 936 holds.
inline constexpr std::size_t kBeyondGbkColumnCount = [] {
    std::size_t count = 0;
    for (const AnswerKind& entry : kAnswerKinds) count += entry.beyond_gbk_column.has_value() ? 1 : 0;
    return count;
}();

// The kind of an exact key or name (case, width and spacing count); nothing
// for any other text.
std::optional<LookupKind> answer_kind_from_key(std::string_view key);
std::optional<LookupKind> answer_kind_from_name(std::u16string_view name);

}  // namespace zivaro
