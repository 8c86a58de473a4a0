/*
 * Copies the options and switches off whatever the dictionary cannot honour: words and every
 * pinyin-only setting when the kind is not pinyin or there is no phrase table.
 */
#include "dictionary/conversion/conversion_options.h"

#include "dictionary/dictionary.h"

namespace zivaro {

ConversionOptions ConversionOptions::normalized(const Dictionary& dictionary) const
{
    ConversionOptions options = *this;
    const bool pinyin = read.kind == LookupKind::Pinyin;
    options.segment.by_words = segment.by_words && pinyin && dictionary.has_phrase_table();
    // Only the kind survives, so tones and script fall back to marks and Latin letters.
    if (!pinyin) options.read = ReadOptions{.kind = read.kind};
    if (!pinyin || !dictionary.has_phrase_table()) {
        options.read.sandhi = options.read.names = false;
        options.layout.format = OutputFormat::Items;
        options.segment.user_words.reset();
    }
    return options;
}

}  // namespace zivaro
