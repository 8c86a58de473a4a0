#include "simple_utf8.h"

namespace zivaro::cli {

namespace {

bool is_continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

std::size_t decode_simple_utf8(std::string_view bytes, std::u16string& out)
{
    const std::size_t start = out.size();
    out.resize(start + bytes.size());  // never more characters than bytes
    char16_t* next = out.data() + start;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char lead = b[i];
        if (lead < 0x80) {
            *next++ = lead;
            i += 1;
        } else if (lead >= 0xC2 && lead <= 0xDF && i + 1 < size && is_continuation(b[i + 1])) {
            *next++ = static_cast<char16_t>((lead & 0x1F) << 6 | (b[i + 1] & 0x3F));
            i += 2;
        } else if (lead >= 0xE0 && lead <= 0xEF && i + 2 < size && is_continuation(b[i + 1]) &&
                   is_continuation(b[i + 2])) {
            const auto c = static_cast<char16_t>((lead & 0x0F) << 12 | (b[i + 1] & 0x3F) << 6 | (b[i + 2] & 0x3F));
            if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF)) break;  // overlong, or a surrogate
            *next++ = c;
            i += 3;
        } else {
            break;
        }
    }
    out.resize(static_cast<std::size_t>(next - out.data()));
    return i;
}

}  // namespace zivaro::cli
