// The fast lookup, tone marks and conversion against their word-for-word
// readings, with dictionary texts and arguments both taken from the input: any
// difference is a crash.

#include "dictionary/batch_conversion.h"
#include "dictionary/dictionary.h"
#include "dictionary/testing/fuzz_input.h"
#include "dictionary/testing/literal_lookup.h"
#include "dictionary/testing/look_up_by_kind_name.h"
#include "dictionary/tone_marks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zivaro;
    using fuzzing::require;
    const auto texts = fuzzing::texts_from(data, size, 5);
    const literal::DictionaryTexts literal_texts = literal::plain_texts(texts[0], texts[1], texts[2]);
    const Dictionary fast(texts[0], texts[1], texts[2]);
    const std::u16string& text = texts[3];
    for (LookupKind kind : kAllLookupKinds) {
        const std::u16string_view name = lookup_kind_name(kind);
        require(testing_support::look_up_by_kind_name(fast, name, text) == literal::look_up(literal_texts, name, text));
        require(convert_text(fast, kind, texts[4]) == literal::convert_text(literal_texts, name, texts[4]));
    }
    require(mark_tones(texts[2]) == literal::mark_tones(texts[2]));
    return 0;
}
