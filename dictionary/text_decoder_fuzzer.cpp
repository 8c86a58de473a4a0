// Encoding detection and decoding on arbitrary bytes: decoding in pieces must
// give what decoding the whole gives, and a strict decoder must fail exactly
// where the lenient one had to replace something. Detection may call UTF-8
// only what decodes strictly up to a fault, and only a last guess of GBK may
// be no text. The detecting decoder, once its first piece is in, reads the
// rest alike and stops at the same byte however it is cut.

#include <string_view>
#include <utility>
#include <vector>

#include "dictionary/testing/fuzz_input.h"
#include "dictionary/decoding_rule.h"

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

    const DecodedText whole = decode_text_file(bytes);
    require(whole.encoding == detected.encoding);
    require(!whole.refusal || whole.refusal->offset <= bytes.size());
    if (!detected.is_text) require(whole.refusal && whole.refusal->fault == DecodingFault::NotText);

    // The first piece decides the encoding; the rest is cut once more.
    const std::size_t head = bytes.empty() ? 0 : 1 + split % bytes.size();
    const std::size_t cut = head + (bytes.size() - head) / 2;
    const auto read_in = [&](const std::vector<std::string_view>& pieces) {
        DetectingDecoder decoder;
        std::u16string text;
        bool read = decoder.decode(bytes.substr(0, head), text, head < bytes.size());
        for (const std::string_view piece : pieces) read = read && decoder.decode(piece, text);
        read = read && decoder.finish(text);
        return std::pair(text, read ? bytes.size() : decoder.refusal()->offset);
    };
    const std::string_view rest = bytes.substr(head);
    require(read_in({rest}) == read_in({rest.substr(0, cut - head), rest.substr(cut - head)}));
    return 0;
}
