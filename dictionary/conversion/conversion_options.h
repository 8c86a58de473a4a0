#pragma once

#include <memory>

#include "dictionary/lookup_kind.h"

namespace zivaro {

class Dictionary;
class UserWords;

// How a pinyin syllable shows its tone: marks (zhōng), a digit after it
// (zhong1, 5 for the neutral tone, ü as v), or not at all.
enum class ToneStyle { Marks, Numbers, None };

// The alphabet pinyin readings are written in: Latin letters, or zhuyin
// (bopomofo: ㄓㄨㄥ).
enum class ReadingScript { Pinyin, Zhuyin };

// What each character is read as.
struct ReadOptions {
    LookupKind kind = LookupKind::Pinyin;
    ToneStyle tones = ToneStyle::Marks;
    ReadingScript script = ReadingScript::Pinyin;
    // 一 and 不 take the tones they are spoken with (一个 yí gè, 不对 bú duì)
    // instead of their citation tones.
    bool sandhi = false;
    // Every line is a person's name: its surname takes its surname reading
    // (单 Shàn, 尉迟 Yùchí).
    bool names = false;

    // Whether a syllable is written otherwise than with its tone marks.
    bool styled() const { return tones != ToneStyle::Marks || script != ReadingScript::Pinyin; }
};

// How a text is cut before it is read: pinyin by the words of the phrase
// table, or every character alone (its most used reading).
struct SegmentOptions {
    bool by_words = true;
    // The user's own words, winning over every built-in one; none when null.
    std::shared_ptr<const UserWords> user_words{};
};

// The shape of the output: one item and a space per character; pinyin text
// written by words as GB/T 16159-2012 asks (Xī'ān shì Shǎnxī de shěnghuì.);
// each character followed by its reading in parentheses; HTML ruby.
enum class OutputFormat { Items, Text, Annotated, Ruby };

// How the items are written out.
struct LayoutOptions {
    // Characters without a code (not Chinese, or missing from the dictionary)
    // stay as they are instead of "###" or 暂缺; a run of them is one item.
    // The other formats always keep them.
    bool keep_non_chinese = false;
    OutputFormat format = OutputFormat::Items;
};

// Everything a conversion can be asked for, grouped by the stage that heeds it.
struct ConversionOptions {
    ReadOptions read;
    SegmentOptions segment;
    LayoutOptions layout;

    // The options as the dictionary can honour them: words decide only pinyin
    // readings, and only when the dictionary has a phrase table; tone styles,
    // zhuyin, sandhi, names and the formats other than items are for pinyin,
    // the last three needing the compiled pinyin data as well.
    ConversionOptions normalized(const Dictionary& dictionary) const;

    // Whether the characters' readings go through the form writer (sandhi,
    // names, a format other than items) rather than straight to items.
    bool writes_forms() const { return read.sandhi || read.names || layout.format != OutputFormat::Items; }
};

}  // namespace zivaro
