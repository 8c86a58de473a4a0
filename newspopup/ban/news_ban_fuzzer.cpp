// The ban file's reading rule on arbitrary text: it must never crash, and a
// text judged on must start (after blank lines) with "True" or a number.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "newspopup/ban/news_ban.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (zivaro::ban_text_says_on(text)) {
        const std::size_t first = text.find_first_not_of(" \t\r\n");
        if (first == std::string_view::npos) std::abort();
        const char c = text[first];
        if (!(c == 'T' || c == '+' || c == '.' || (c >= '0' && c <= '9'))) std::abort();
    }
    return 0;
}
