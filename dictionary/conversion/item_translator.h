#pragma once

#include <string>

#include "dictionary/conversion/conversion_options.h"
#include "dictionary/conversion/syllable_styler.h"
#include "dictionary/dictionary.h"
#include "dictionary/lookup_kind.h"

namespace zivaro {

// What one character of a converted text is written as.
struct Item {
    std::u16string text;
    bool has_code;  // false for "###" and 暂缺: no code to give
};

// Gives each character its item of one kind: the first reading or code the
// dictionary answers, up to its first space, a reading written in the style
// asked for; "###" for a character that is not a Han character (for the
// quwei code: not in GB2312 either); 暂缺 for one the dictionary holds
// nothing for. Asks the
// dictionary afresh every time: callers keep what they need.
class ItemTranslator {
public:
    ItemTranslator(const Dictionary& dictionary, const ReadOptions& options);

    Item character_item(char32_t character) const;

    // A reading the words decided, in the style asked for.
    std::u16string reading_item(PinyinData::ReadingId reading) const;

private:
    const Dictionary& dictionary_;
    LookupKind kind_;
    AnswerValue value_;  // what the kind's answer is made of, read once
    bool styled_;
    SyllableStyler styler_;
};

}  // namespace zivaro
