#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/beyond_gbk_data.h"
#include "dictionary/lookup_answer.h"
#include "dictionary/lookup_kind.h"
#include "dictionary/pinyin_data.h"
#include "dictionary/pinyin_table.h"
#include "dictionary/wubi_table.h"

namespace zivaro {

class WubiCodeIndexes;

// When the compiled pinyin data is loaded: for pinyin answers only (a
// conversion to a Wubi or quwei code never reads it), or for every kind, as a
// lookup asks it which texts are words and which are used most.
enum class CompiledPinyinUse { PinyinOnly, EveryKind };

// A dictionary file that could not be used or is damaged, why, and what the
// lookups do without it; `kind` is the kind whose lookups it serves.
struct DictionaryProblem {
    std::filesystem::path file;
    std::string reason;
    std::string_view consequence;
    LookupKind kind = LookupKind::Pinyin;
    bool used_damaged = false;  // read as it is, damage and all, rather than left aside
};

// The character code dictionary: the pinyin readings, the Wubi codes of both
// layouts and the quwei code of every Chinese character. Loaded once, never
// changed afterwards; the window and the command-line tool ask it every
// question about the data.
class Dictionary {
public:
    Dictionary();  // holds nothing: every lookup answers 暂缺
    Dictionary(std::u16string wubi86_text, std::u16string wubi98_text, std::u16string pinyin_text,
               PinyinData pinyin_data = {}, BeyondGbkData beyond_gbk_data = {});

    // Loads img/ of the program folder; a file that cannot be used leaves its
    // lookups answering 暂缺.
    static Dictionary load_from_program_folder(const std::filesystem::path& program_folder);

    // Loads from `data_folder` the files that lookups of `kinds` read, and only
    // those. Each that is missing, unreadable or empty leaves its text empty and
    // is added to `problems`; so is compiled pinyin data that is there but
    // damaged, while a folder without any answers by the older rules; so is
    // damaged data of the Han characters beyond code page 936, while without
    // it those answer 暂缺. A file with a record out of form is used as it is,
    // and added too.
    static Dictionary load_from(const std::filesystem::path& data_folder,
                                std::span<const LookupKind> kinds = kAllLookupKinds,
                                std::vector<DictionaryProblem>* problems = nullptr,
                                CompiledPinyinUse compiled_use = CompiledPinyinUse::PinyinOnly);

    // True when `text` is a word of the phrase table: two or more characters.
    bool is_word(std::u16string_view text) const;

    // What the dictionary holds for `text`: its first character when it is
    // one character, the word when it is a word, or `text` searched as one
    // unit. The outcome is NoText for an empty `text` and NotChinese when its
    // first character is not a Han character.
    //
    // The readings, most used first; a word of the phrase table answers its
    // reading, one syllable a character.
    ReadingsAnswer readings(std::u16string_view text) const;
    // The distinct Wubi codes of the layout (Wubi86 or Wubi98); a word its
    // word code, built from the full codes of its characters.
    CodesAnswer codes(LookupKind layout, std::u16string_view text) const;
    // The quwei code of the first character, or of each character of a word;
    // only GB2312 characters have one, its punctuation and symbols included,
    // which are not NotChinese here.
    QuweiAnswer quwei(std::u16string_view text) const;

    // The characters, and for Wubi the words, that `code` of `kind` finds:
    // for a Wubi code those it types, most used first; for a pinyin syllable
    // (code_form.h) the characters read so, in the browser's order, tone by
    // tone; for a quwei code its character. Missing when it finds none or
    // is no code of the kind; NoText for an empty code.
    TextsAnswer texts_of_code(LookupKind kind, std::u16string_view code) const;

    // The browser's questions: the syllables of a first letter, and the
    // characters of a syllable with their tones.
    std::vector<std::u16string> syllables_of_letter(char16_t letter, std::size_t limit) const;
    std::vector<ToneCharacter> characters_of_syllable(std::u16string_view syllable, std::size_t limit) const;

    // The compiled pinyin data, for converting texts by words; empty when the
    // data folder has none.
    const PinyinData& pinyin_data() const { return pinyin_data_; }
    bool has_phrase_table() const { return !pinyin_data_.empty(); }

    // The data of the Han characters beyond code page 936; empty when the
    // data folder has none.
    const BeyondGbkData& beyond_gbk_data() const { return beyond_gbk_; }

    // The text of each kind's dictionary file, at its kind's index.
    using TextsByKind = std::array<std::u16string, kAnswerKindCount>;

private:
    Dictionary(TextsByKind texts, PinyinData pinyin_data, BeyondGbkData beyond_gbk_data);

    std::vector<Reading> compiled_readings(std::u16string_view text) const;
    std::vector<std::string_view> beyond_gbk_values(LookupKind kind, std::u16string_view text) const;
    std::vector<std::u16string> word_codes(LookupKind layout, std::u16string_view word) const;
    std::vector<std::u16string> texts_of_syllable(std::u16string_view code) const;
    const WubiTable& wubi_table(LookupKind layout) const { return code_tables_[*answer_kind(layout).code_table]; }

    std::array<WubiTable, kCodeTableCount> code_tables_;  // by the kinds' code-table slots
    PinyinTable pinyin_;
    PinyinData pinyin_data_;
    BeyondGbkData beyond_gbk_;
    // Built on the first question of a Wubi code, not at loading: few runs ask one.
    std::shared_ptr<WubiCodeIndexes> code_indexes_;
};

}  // namespace zivaro
