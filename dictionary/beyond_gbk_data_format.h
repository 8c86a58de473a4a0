#pragma once

#include <cstdint>

#include "dictionary/answer_kinds.h"

// The layout of the compiled data of the Han characters beyond code page 936
// (img/beyond-gbk.bin): a header, then arrays at the offsets it gives, all
// little-endian and aligned to four bytes. Only BeyondGbkData reads it and
// only BeyondGbkDataBuilder writes it.
namespace zivaro::beyond_gbk_data_format {

inline constexpr char kMagic[8] = {'Z', 'V', 'B', 'E', 'Y', 'O', 'N', 'D'};
inline constexpr std::uint32_t kVersion = 2;

// One kind of value (readings, Wubi-86 codes, Wubi-98 codes): character i's
// values are the ASCII text from starts[i] to starts[i + 1], apart by spaces,
// empty when it has none.
struct Column {
    std::uint32_t starts;  // u32[character_count + 1]
    std::uint32_t text;
    std::uint32_t text_size;
};

inline constexpr int kColumnCount = 3;  // pinyin, Wubi-86, Wubi-98
// A kind given a column of its own changes the layout: a new version.
static_assert(kColumnCount == kBeyondGbkColumnCount, "the beyond-GBK columns are the registry's; raise kVersion");

struct Header {
    char magic[8];
    std::uint32_t version;
    std::uint32_t file_size;
    std::uint64_t checksum;  // of every byte after it (binary_layout::checksum)
    std::uint32_t character_count;
    std::uint32_t characters;  // u32[character_count]: code points, ascending
    Column columns[kColumnCount];
};

}  // namespace zivaro::beyond_gbk_data_format
