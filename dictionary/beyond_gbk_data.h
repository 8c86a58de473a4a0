#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/beyond_gbk_data_format.h"
#include "dictionary/binary_layout.h"
#include "dictionary/lookup_kind.h"

namespace zivaro {

// The readings and Wubi codes of the Han characters that code page 936 does
// not encode in two bytes, which its dictionary files cannot hold: extension
// A, the extensions beyond the BMP and the newest of the basic block. Read
// whole into memory and checked before use, as the compiled pinyin data is;
// damaged data is refused as a whole, and an empty BeyondGbkData knows no
// character.
class BeyondGbkData {
public:
    // Far more than every Han character's values could take.
    static constexpr std::uintmax_t kLargestData = std::uintmax_t{32} << 20;

    BeyondGbkData() = default;

    // Reads the file; on failure, or when it is not whole data of the version
    // we read or was damaged since it was written, answers why and stays empty.
    std::optional<std::string> open(const std::filesystem::path& path);

    // Takes data made in memory; false when it is not whole.
    bool adopt(std::string bytes);

    bool empty() const { return header_ == nullptr; }

    // A character's values of a kind: numeric readings ("he1") for pinyin,
    // codes for Wubi, most used or shortest first; none for the quwei code,
    // for a character it does not hold, or a kind it holds nothing of.
    std::vector<std::string_view> values(LookupKind kind, char32_t character) const;

    // How many characters have values of the kind.
    std::size_t characters_with(LookupKind kind) const;

private:
    binary_layout::Seal attach(std::unique_ptr<const std::string> bytes);
    std::optional<std::uint32_t> index_of(char32_t character) const;
    const beyond_gbk_data_format::Column* column_of(LookupKind kind) const;

    std::unique_ptr<const std::string> bytes_;
    const beyond_gbk_data_format::Header* header_ = nullptr;
    const std::uint32_t* characters_ = nullptr;
};

}  // namespace zivaro
