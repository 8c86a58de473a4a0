#include "dictionary/beyond_gbk_data.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "dictionary/binary_layout.h"
#include "dictionary/whole_file.h"

namespace zivaro {

using namespace beyond_gbk_data_format;
using binary_layout::array_at;
using binary_layout::fits;

static_assert(std::endian::native == std::endian::little, "the compiled data is little-endian");

std::optional<std::string> BeyondGbkData::open(const std::filesystem::path& path)
{
    *this = BeyondGbkData();
    auto bytes = std::make_unique<std::string>();
    if (auto problem = read_whole_file(path, *bytes, kLargestData)) return problem;
    const binary_layout::Seal seal = attach(std::move(bytes));
    if (seal == binary_layout::Seal::Whole) return std::nullopt;
    *this = BeyondGbkData();
    if (seal == binary_layout::Seal::Damaged) return std::string(binary_layout::kDamaged);
    return "it is not compiled data of the Han characters beyond code page 936, version " + std::to_string(kVersion);
}

bool BeyondGbkData::adopt(std::string bytes)
{
    *this = BeyondGbkData();
    if (attach(std::make_unique<const std::string>(std::move(bytes))) == binary_layout::Seal::Whole) return true;
    *this = BeyondGbkData();
    return false;
}

// Checks all of it at once: it is small, and a lookup then trusts every offset.
binary_layout::Seal BeyondGbkData::attach(std::unique_ptr<const std::string> owned)
{
    constexpr auto kForeign = binary_layout::Seal::Foreign;
    bytes_ = std::move(owned);
    const std::string_view bytes = *bytes_;
    if (reinterpret_cast<std::uintptr_t>(bytes.data()) % 8 != 0) return kForeign;
    if (const auto seal = binary_layout::seal_of<Header>(bytes, kMagic, kVersion); seal != binary_layout::Seal::Whole) {
        return seal;
    }
    const auto* h = reinterpret_cast<const Header*>(bytes.data());
    if (!fits<std::uint32_t>(bytes, h->characters, h->character_count)) return kForeign;
    const auto* characters = array_at<std::uint32_t>(bytes, h->characters);
    const std::uint32_t* characters_end = characters + h->character_count;
    if (std::adjacent_find(characters, characters_end, std::greater_equal<>()) != characters_end) return kForeign;
    for (const Column& column : h->columns) {
        if (!fits<std::uint32_t>(bytes, column.starts, h->character_count + 1ull) ||
            !fits<char>(bytes, column.text, column.text_size)) {
            return kForeign;
        }
        const auto* starts = array_at<std::uint32_t>(bytes, column.starts);
        if (!std::is_sorted(starts, starts + h->character_count + 1) || starts[h->character_count] > column.text_size) {
            return kForeign;
        }
    }
    header_ = h;
    characters_ = characters;
    return binary_layout::Seal::Whole;
}

std::optional<std::uint32_t> BeyondGbkData::index_of(char32_t character) const
{
    if (empty()) return std::nullopt;
    const std::uint32_t* end = characters_ + header_->character_count;
    const std::uint32_t* at = std::lower_bound(characters_, end, static_cast<std::uint32_t>(character));
    if (at == end || *at != character) return std::nullopt;
    return static_cast<std::uint32_t>(at - characters_);
}

const Column* BeyondGbkData::column_of(LookupKind kind) const
{
    const std::optional<std::size_t> column = answer_kind(kind).beyond_gbk_column;
    return column ? &header_->columns[*column] : nullptr;
}

std::vector<std::string_view> BeyondGbkData::values(LookupKind kind, char32_t character) const
{
    std::vector<std::string_view> values;
    const auto index = index_of(character);
    const Column* column = index ? column_of(kind) : nullptr;
    if (column == nullptr) return values;
    const auto* starts = array_at<std::uint32_t>(*bytes_, column->starts);
    std::string_view text(array_at<char>(*bytes_, column->text) + starts[*index], starts[*index + 1] - starts[*index]);
    while (!text.empty()) {
        const std::size_t space = std::min(text.find(' '), text.size());
        if (space > 0) values.push_back(text.substr(0, space));
        text.remove_prefix(std::min(space + 1, text.size()));
    }
    return values;
}

std::size_t BeyondGbkData::characters_with(LookupKind kind) const
{
    const Column* column = empty() ? nullptr : column_of(kind);
    if (column == nullptr) return 0;
    const auto* starts = array_at<std::uint32_t>(*bytes_, column->starts);
    std::size_t count = 0;
    for (std::uint32_t i = 0; i < header_->character_count; ++i) count += starts[i + 1] > starts[i];
    return count;
}

}  // namespace zivaro
