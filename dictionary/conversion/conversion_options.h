#pragma once

#include "dictionary/lookup_kind.h"

namespace zivaro {

class Dictionary;

// What each character is read as.
struct ReadOptions {
    LookupKind kind = LookupKind::Pinyin;
};

// How a text is cut before it is read: pinyin by the words of the phrase
// table, or every character alone (its most used reading).
struct SegmentOptions {
    bool by_words = true;
};

// How the items are written out.
struct LayoutOptions {
    // Characters without a code (not Chinese, or missing from the dictionary)
    // stay as they are instead of "###" or 暂缺; a run of them is one item.
    bool keep_non_chinese = false;
};

// Everything a conversion can be asked for, grouped by the stage that heeds it.
struct ConversionOptions {
    ReadOptions read;
    SegmentOptions segment;
    LayoutOptions layout;

    // The options as the dictionary can honour them: words decide only pinyin
    // readings, and only when the dictionary has a phrase table.
    ConversionOptions normalized(const Dictionary& dictionary) const;
};

}  // namespace zivaro
