#include "dictionary/han_character.h"

#include <algorithm>
#include <array>

namespace zivaro {

namespace {

struct Block {
    char32_t first;
    char32_t last;
};

// Unicode's ideograph blocks in code order, up to extension I; the gaps
// between extensions B to F and I hold no other characters.
constexpr std::array<Block, 8> kHanBlocks = {{
    {0x3007, 0x3007},    // 〇
    {0x3400, 0x4DBF},    // extension A
    {0x4E00, 0x9FFF},    // the basic block
    {0xF900, 0xFAFF},    // compatibility ideographs
    {0x20000, 0x2A6DF},  // extension B
    {0x2A700, 0x2EE5F},  // extensions C, D, E, F, I
    {0x2F800, 0x2FA1F},  // compatibility ideographs supplement
    {0x30000, 0x323AF},  // extensions G, H
}};

}  // namespace

bool is_han_character(char32_t c)
{
    const auto block = std::lower_bound(kHanBlocks.begin(), kHanBlocks.end(), c,
                                        [](const Block& b, char32_t value) { return b.last < value; });
    return block != kHanBlocks.end() && block->first <= c;
}

}  // namespace zivaro
