/*
 * Gathers each character's values per column in ordered maps, then lays them out in one pass.
 * build() takes every character any column names, once and ascending, as the shared characters
 * array. For each column it writes a starts array of one offset per character plus one, and a text
 * of the values. binary_layout::Writer places the arrays and finish() seals the header with size
 * and checksum.
 */
#include "dictionary/beyond_gbk_data_builder.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <stdexcept>

#include "dictionary/beyond_gbk_data_format.h"
#include "dictionary/binary_layout.h"

namespace zivaro {

using namespace beyond_gbk_data_format;

namespace {

// Non-empty printable ASCII above the space, so a space can only ever be a separator between
// values in a column's text.
bool is_plain_value(const std::string& value)
{
    return !value.empty() &&
           std::all_of(value.begin(), value.end(), [](char c) { return c > ' ' && static_cast<unsigned char>(c) < 0x7F; });
}

}  // namespace

void BeyondGbkDataBuilder::add(LookupKind kind, char32_t character, std::vector<std::string> values)
{
    // A kind with no column, such as the quwei code, is refused.
    const std::optional<std::size_t> column = answer_kind(kind).beyond_gbk_column;
    if (!column) throw std::invalid_argument("the kind is computed, not stored");
    if (!std::all_of(values.begin(), values.end(), is_plain_value)) {
        throw std::invalid_argument("a value is empty, holds a space or is not ASCII");
    }
    // Adding the same kind and character again replaces the earlier values.
    columns_[*column][character] = std::move(values);
}

std::string BeyondGbkDataBuilder::build() const
{
    std::set<char32_t> distinct;
    for (const auto& column : columns_) {
        for (const auto& entry : column) distinct.insert(entry.first);
    }
    const std::vector<std::uint32_t> characters(distinct.begin(), distinct.end());

    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.version = kVersion;
    header.character_count = static_cast<std::uint32_t>(characters.size());
    binary_layout::Writer<Header> layout;
    header.characters = layout.append(characters);
    for (int k = 0; k < kColumnCount; ++k) {
        // A character without values repeats the last offset. Example: 㐀 {"qiu1","qiu4"} then 𠀀
        // {"he1"} give text "qiu1 qiu4he1" and starts {0, 9, 12}.
        std::vector<std::uint32_t> starts{0};
        std::vector<char> text;
        for (const std::uint32_t character : characters) {
            const auto found = columns_[k].find(character);
            if (found != columns_[k].end()) {
                for (const std::string& value : found->second) {
                    // A space goes only between values of one character, never between characters.
                    if (text.size() != starts.back()) text.push_back(' ');
                    text.insert(text.end(), value.begin(), value.end());
                }
            }
            starts.push_back(static_cast<std::uint32_t>(text.size()));
        }
        header.columns[k] = {layout.append(starts), layout.append(text), static_cast<std::uint32_t>(text.size())};
    }
    return layout.finish(header);
}

}  // namespace zivaro
