// Encoding detection and decoding on arbitrary bytes: decoding in pieces must
// give what decoding the whole gives, and a strict decoder must fail exactly
// where the lenient one had to replace something. Detection may call UTF-8
// only what decodes strictly but for a last character cut short, and only a
// last guess of GBK may be no text.

#include <string_view>

#include "dictionary/testing/fuzz_input.h"
#include "dictionary/text_encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zivaro;
    using fuzzing::require;
    if (size == 0) return 0;
    const std::size_t split = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    (void)decode_text_file(bytes);
    for (TextEncoding encoding :
         {TextEncoding::Utf8, TextEncoding::Utf16LE, TextEncoding::Utf16BE, TextEncoding::Gbk}) {
        std::u16string whole;
        TextDecoder lenient(encoding, false);
        require(lenient.decode(bytes, whole) && lenient.finish(whole));

        std::u16string pieces;
        TextDecoder piecewise(encoding, false);
        const std::size_t cut = split % (bytes.size() + 1);
        require(piecewise.decode(bytes.substr(0, cut), pieces) && piecewise.decode(bytes.substr(cut), pieces) &&
                piecewise.finish(pieces));
        require(pieces == whole);

        std::u16string strict_out;
        TextDecoder strict(encoding, true);
        const bool ok = strict.decode(bytes.substr(0, cut), strict_out) &&
                        strict.decode(bytes.substr(cut), strict_out) && strict.finish(strict_out);
        if (ok)
            require(strict_out == whole);
        else
            require(strict.error_offset() < bytes.size());
    }
    const DetectedEncoding detected = detect_encoding(bytes, true);
    require(detected.bom_size <= bytes.size());
    require(detected.is_text || (detected.encoding == TextEncoding::Gbk && detected.bom_size == 0));
    if (detected.encoding == TextEncoding::Utf8 && detected.bom_size == 0) {
        std::u16string text;
        TextDecoder strict(TextEncoding::Utf8, true);
        require(strict.decode(bytes, text));
        require(strict.finish(text) || strict.error_offset() + 4 > bytes.size());
    }
    return 0;
}
