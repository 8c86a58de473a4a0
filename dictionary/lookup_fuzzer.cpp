// The fast lookup, tone marks and conversion against their word-for-word
// readings, with dictionary texts and arguments both taken from the input: any
// difference is a crash.


#include "dictionary/batch_conversion.h"
#include "dictionary/dictionary.h"
#include "dictionary/testing/fuzz_input.h"
#include "dictionary/testing/literal_lookup.h"
#include "dictionary/tone_marks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zivaro;
    using fuzzing::require;
    const auto texts = fuzzing::texts_from(data, size, 5);
    const literal::Texts literal_texts{texts[0], texts[1], texts[2]};
    const Dictionary fast(texts[0], texts[1], texts[2]);
    const std::u16string& sss = texts[3];
    for (LookupKind kind : kAllLookupKinds) {
        const std::u16string_view name = lookup_kind_name(kind);
        require(fast.huoqu(name, sss) == literal::huoqu(literal_texts, name, sss));
        require(convert_text(fast, kind, texts[4]) == literal::convert_text(literal_texts, name, texts[4]));
    }
    require(zhuanhuan_py(texts[2]) == literal::zhuanhuan_py(texts[2]));
    return 0;
}
