#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionary/dictionary.h"
#include "dictionary/lookup_kind.h"

namespace zivaro {

// Turns texts into codes, one item per character: the code of a two-byte
// character (the lookup's answer up to its first space) or "###" for anything
// else; an ASCII space gives nothing. Remembers the item of every character it
// has met, so converting long texts costs one lookup per distinct character.
class BatchConverter {
public:
    BatchConverter(const Dictionary& dictionary, LookupKind kind);

    // The item of one character other than the ASCII space.
    const std::u16string& item(char32_t c);

    // Appends the items of one line (a line holds no line break), each followed
    // by one space.
    void append_line(std::u16string_view line, std::u16string& out);

    // A reading of the dictionary's compiled data, tone-marked.
    const std::u16string& marked(PinyinData::ReadingId reading);

private:
    const Dictionary& dictionary_;
    LookupKind kind_;
    std::unordered_map<char32_t, std::u16string> items_;  // filled on first use
    std::vector<std::u16string> marked_;                  // by reading id, made on first use
};

// How pinyin conversion decides a character's reading: from the word it
// stands in, or as the character alone (its most used reading). Texts are
// converted by characters when the dictionary has no phrase table.
enum class PinyinSegmentation { ByWords, ByCharacter };

// The batch panel's whole rule: a text without any CR LF gets one appended; the
// text is split at every CR LF; each piece gives one output line of items ending
// in CR LF.
std::u16string convert_text(const Dictionary& dictionary, LookupKind kind, std::u16string_view text,
                            PinyinSegmentation segmentation = PinyinSegmentation::ByWords);

}  // namespace zivaro
