#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace zivaro::fuzzing {

// A broken expectation is a finding: the fuzzer keeps the input that caused it.
inline void require(bool condition)
{
    if (!condition) std::abort();
}

// Turns fuzzer bytes into short UTF-16 texts over an alphabet dense in what the
// dictionary readers react to (separators, "=", spaces, line breaks, digits,
// pinyin letters, a few characters, a surrogate pair, two Han characters beyond
// code page 936), so that random inputs
// reach the interesting paths. The byte 0xFF ends one text and starts the next.
inline std::vector<std::u16string> texts_from(const std::uint8_t* data, std::size_t size, std::size_t count)
{
    static const std::u16string alphabet(u"^=  \r\n中国好重字hanoieuv12345\0\U0001F600，㐀\U00020000", 31);
    std::vector<std::u16string> texts(count);
    std::size_t current = 0;
    for (std::size_t i = 0; i < size && current < count; ++i) {
        if (data[i] == 0xFF) {
            ++current;
            continue;
        }
        texts[current].push_back(alphabet[data[i] % alphabet.size()]);
    }
    return texts;
}

}  // namespace zivaro::fuzzing
