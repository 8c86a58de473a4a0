#include "dictionary/conversion/conversion_options.h"

#include "dictionary/dictionary.h"

namespace zivaro {

ConversionOptions ConversionOptions::normalized(const Dictionary& dictionary) const
{
    ConversionOptions options = *this;
    options.segment.by_words =
        segment.by_words && read.kind == LookupKind::Pinyin && dictionary.has_phrase_table();
    return options;
}

}  // namespace zivaro
