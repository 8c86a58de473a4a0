#include "cli/line_converter.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "dictionary/cp936.h"
#include "dictionary/utf16.h"
#include "dictionary/utf8.h"

namespace zivaro::cli {

namespace {

std::string encode(std::u16string_view text, OutputEncoding encoding)
{
    return encoding == OutputEncoding::Gbk ? cp936::encode(text) : utf8::encode(text);
}

bool needs_decision(char16_t u)
{
    return u == u' ' || u == u'\n' || u == u'\r' || (u >= 0xD800 && u <= 0xDFFF);
}

}  // namespace

LineConverter::LineConverter(const Dictionary& dictionary, LookupKind kind, OutputEncoding encoding)
    : items_(dictionary, kind), encoding_(encoding)
{}

// The encoded item of a unit met before; null when it still needs the slow path.
const LineConverter::EncodedItem* LineConverter::known_item(char16_t unit) const
{
    const EncodedItem* block = encoded_[unit >> 8].get();
    if (block == nullptr) return nullptr;
    const EncodedItem& item = block[unit & 0xFF];
    return item.size != 0 && item.size != kLongItem ? &item : nullptr;
}

LineConverter::EncodedItem& LineConverter::item_slot(char16_t unit)
{
    auto& block = encoded_[unit >> 8];
    if (!block) block = std::make_unique<EncodedItem[]>(256);
    return block[unit & 0xFF];
}

void LineConverter::reserve(std::size_t bytes)
{
    if (size_ + bytes <= capacity_) return;
    const std::size_t capacity = std::max(2 * capacity_, size_ + bytes);
    auto grown = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ > 0) std::memcpy(grown.get(), buffer_.get(), size_);
    buffer_ = std::move(grown);
    capacity_ = capacity;
}

// The item of a character, encoded; looked up the first time it is met.
std::string_view LineConverter::encoded_item(char32_t c)
{
    EncodedItem* slot =
        c < 0x10000 && !needs_decision(static_cast<char16_t>(c)) ? &item_slot(static_cast<char16_t>(c)) : nullptr;
    if (slot != nullptr && slot->size != 0 && slot->size != kLongItem) return {slot->bytes, slot->size};
    // Every character outside the BMP has the same item, so one entry serves them all.
    const char32_t key = std::min<char32_t>(c, 0x10000);
    if (const auto found = other_items_.find(key); found != other_items_.end()) return found->second;

    std::string fresh = encode(items_.item(c) + u' ', encoding_);
    if (slot != nullptr && fresh.size() <= kMostInline) {
        std::memcpy(slot->bytes, fresh.data(), fresh.size());
        slot->size = static_cast<std::uint8_t>(fresh.size());
        return {slot->bytes, slot->size};
    }
    if (slot != nullptr) slot->size = kLongItem;
    return other_items_.emplace(key, std::move(fresh)).first->second;
}

void LineConverter::put_item(char32_t c, std::size_t units_left)
{
    const std::string_view bytes = encoded_item(c);
    // Keep the room the fast path counts on for the units still to come.
    reserve(bytes.size() + units_left * sizeof(EncodedItem));
    std::memcpy(buffer_.get() + size_, bytes.data(), bytes.size());
    size_ += bytes.size();
}

void LineConverter::convert(std::u16string_view piece)
{
    // Settle a held unit together with the first unit of this piece; that unit
    // may itself be held again (a run of CRs), so go on one unit at a time.
    while (held_ != 0 && !piece.empty()) {
        const char16_t pair[] = {held_, piece.front()};
        held_ = 0;
        convert_units(std::u16string_view(pair, 2));
        piece.remove_prefix(1);
    }
    convert_units(piece);
}

void LineConverter::convert_units(std::u16string_view units)
{
    reserve((units.size() + 1) * sizeof(EncodedItem));
    const std::size_t count = units.size();
    // A local cursor: stores through a char pointer could alias the members,
    // which would have them reloaded for every character.
    char* next = buffer_.get() + size_;
    for (std::size_t i = 0; i < count;) {
        if (const EncodedItem* item = known_item(units[i])) {
            // Copies the whole slot; the bytes past the item are overwritten next.
            std::memcpy(next, item, sizeof *item);
            next += item->size;
            ++i;
        } else {
            size_ = static_cast<std::size_t>(next - buffer_.get());
            i += convert_unit(units, i);
            next = buffer_.get() + size_;
        }
    }
    size_ = static_cast<std::size_t>(next - buffer_.get());
}

// Everything but an item already met: line ends, spaces, surrogates and first
// meetings. Answers how many units it took.
std::size_t LineConverter::convert_unit(std::u16string_view units, std::size_t i)
{
    const char16_t u = units[i];
    const std::size_t units_left = units.size() - i - 1;
    if (u == u' ') return 1;
    if (u == u'\n') {
        buffer_[size_++] = '\n';
        return 1;
    }
    if (u == u'\r' || utf16::is_high_surrogate(u)) {
        if (units_left == 0) {
            held_ = u;  // what follows decides
            return 1;
        }
        if (u == u'\r' && units[i + 1] == u'\n') {
            std::memcpy(buffer_.get() + size_, "\r\n", 2);
            size_ += 2;
            return 2;
        }
        if (u != u'\r' && utf16::is_low_surrogate(units[i + 1])) {
            put_item(utf16::code_point_at(units, i).value, units_left - 1);
            return 2;
        }
    }
    put_item(u, units_left);
    return 1;
}

void LineConverter::finish()
{
    if (held_ != 0) {
        reserve(sizeof(EncodedItem));
        put_item(held_, 0);
    }
    held_ = 0;
}

}  // namespace zivaro::cli
