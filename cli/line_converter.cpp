#include "cli/line_converter.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "dictionary/cp936.h"
#include "dictionary/special_answers.h"
#include "dictionary/utf16.h"
#include "dictionary/utf8.h"

namespace zivaro::cli {

namespace {

constexpr std::u16string_view kNotLookedUp = u"###";

std::string encode(std::u16string_view text, OutputEncoding encoding)
{
    return encoding == OutputEncoding::Gbk ? cp936::encode(text) : utf8::encode(text);
}

bool needs_decision(char16_t u)
{
    return u == u' ' || u == u'\n' || u == u'\r' || (u >= 0xD800 && u <= 0xDFFF);
}

// Where the first CR or LF stands; npos for none.
std::size_t line_break_in(std::u16string_view text)
{
    const auto at = std::find_if(text.begin(), text.end(), [](char16_t u) { return u == u'\r' || u == u'\n'; });
    return at == text.end() ? std::u16string_view::npos : static_cast<std::size_t>(at - text.begin());
}

bool is_special(std::u16string_view item)
{
    return item == kNotLookedUp || item == kMissing;
}

}  // namespace

LineConverter::LineConverter(const Dictionary& dictionary, LookupKind kind, OutputEncoding encoding,
                             ConversionStyle style)
    : items_(dictionary, kind), encoding_(encoding), keep_non_chinese_(style.keep_non_chinese),
      pinyin_data_(dictionary.pinyin_data())
{
    if (kind == LookupKind::Pinyin && style.segmentation == PinyinSegmentation::ByWords && !pinyin_data_.empty()) {
        words_.emplace(pinyin_data_);
        reading_items_.resize(pinyin_data_.reading_count());
    }
}

// The encoded item of a unit met before; null when it still needs the slow path.
const LineConverter::EncodedItem* LineConverter::known_item(char16_t unit) const
{
    const EncodedItem* block = encoded_[unit >> 8].get();
    if (block == nullptr) return nullptr;
    const EncodedItem& item = block[unit & 0xFF];
    return item.size != 0 && item.size != kLongItem && item.size != kKeptCharacter ? &item : nullptr;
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

// The item of a character, encoded; looked up the first time it is met. A
// character kept as it is gives its own bytes, without a space.
LineConverter::Item LineConverter::encoded_item(char32_t c)
{
    EncodedItem* slot =
        c < 0x10000 && !needs_decision(static_cast<char16_t>(c)) ? &item_slot(static_cast<char16_t>(c)) : nullptr;
    if (slot != nullptr && slot->size != 0 && slot->size != kLongItem && slot->size != kKeptCharacter) {
        return {{slot->bytes, slot->size}, false};
    }
    // Every character outside the BMP has the same item, so one entry serves
    // them all, unless each is kept as it is.
    const char32_t key = keep_non_chinese_ ? c : std::min<char32_t>(c, 0x10000);
    if (const auto found = other_items_.find(key); found != other_items_.end()) {
        return {found->second.bytes, found->second.kept};
    }

    const std::u16string& item = items_.item(c);
    if (keep_non_chinese_ && is_special(item)) {
        std::u16string character;
        utf16::append_code_point(character, c);
        if (slot != nullptr) slot->size = kKeptCharacter;
        const OtherItem& kept = other_items_.emplace(key, OtherItem{encode(character, encoding_), true}).first->second;
        return {kept.bytes, true};
    }
    std::string fresh = encode(item + u' ', encoding_);
    if (slot != nullptr && fresh.size() <= kMostInline) {
        std::memcpy(slot->bytes, fresh.data(), fresh.size());
        slot->size = static_cast<std::uint8_t>(fresh.size());
        return {{slot->bytes, slot->size}, false};
    }
    if (slot != nullptr) slot->size = kLongItem;
    return {other_items_.emplace(key, OtherItem{std::move(fresh), false}).first->second.bytes, false};
}

// A kept character joins the run of kept characters before it; anything else
// first ends that run with its space.
void LineConverter::put_character(char32_t c, std::size_t units_left)
{
    const Item item = encoded_item(c);
    if (!item.kept) close_kept_run();
    put_bytes(item.bytes, units_left);
    in_kept_run_ = item.kept;
}

void LineConverter::put_bytes(std::string_view bytes, std::size_t units_left)
{
    // Keep the room the fast path counts on for the units still to come.
    reserve(bytes.size() + 1 + units_left * sizeof(EncodedItem));
    std::memcpy(buffer_.get() + size_, bytes.data(), bytes.size());
    size_ += bytes.size();
}

void LineConverter::close_kept_run()
{
    if (!in_kept_run_) return;
    in_kept_run_ = false;
    reserve(1);
    buffer_[size_++] = ' ';
}

void LineConverter::convert(std::u16string_view piece)
{
    if (words_) {
        convert_by_words(piece);
        return;
    }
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
        const EncodedItem* item = in_kept_run_ ? nullptr : known_item(units[i]);
        if (item != nullptr) {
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
    if (u == u' ') {
        close_kept_run();
        return 1;
    }
    if (u == u'\n') {
        close_kept_run();
        put_bytes("\n", units_left);
        return 1;
    }
    if (u == u'\r' || utf16::is_high_surrogate(u)) {
        if (units_left == 0) {
            held_ = u;  // what follows decides
            return 1;
        }
        if (u == u'\r' && units[i + 1] == u'\n') {
            close_kept_run();
            put_bytes("\r\n", units_left - 1);
            return 2;
        }
        if (u != u'\r' && utf16::is_low_surrogate(units[i + 1])) {
            put_character(utf16::code_point_at(units, i).value, units_left - 1);
            return 2;
        }
    }
    put_character(u, units_left);
    return 1;
}

// By words the line's units go to the words' converter, and line ends settle
// the line; a CR is held when the piece ends with it, to see whether LF follows.
void LineConverter::convert_by_words(std::u16string_view piece)
{
    if (line_end_held_ && !piece.empty()) {
        line_end_held_ = false;
        if (piece.front() == u'\n') {
            end_line_by_words("\r\n");
            piece.remove_prefix(1);
        } else {
            feed_words(u"\r");
        }
    }
    while (!piece.empty()) {
        const std::size_t end = line_break_in(piece);
        feed_words(piece.substr(0, end));
        if (end == std::u16string_view::npos) return;
        if (piece[end] == u'\n') {
            end_line_by_words("\n");
            piece.remove_prefix(end + 1);
        } else if (end + 1 == piece.size()) {
            line_end_held_ = true;
            return;
        } else if (piece[end + 1] == u'\n') {
            end_line_by_words("\r\n");
            piece.remove_prefix(end + 2);
        } else {
            feed_words(u"\r");  // a lone CR is a character
            piece.remove_prefix(end + 1);
        }
    }
}

void LineConverter::put_reading(PinyinData::ReadingId reading)
{
    EncodedItem& item = reading_items_[reading];
    if (item.size == 0) {
        const std::string fresh = encode(marked_reading(pinyin_data_, reading) + u' ', encoding_);
        if (fresh.size() <= kMostInline) {
            std::memcpy(item.bytes, fresh.data(), fresh.size());
            item.size = static_cast<std::uint8_t>(fresh.size());
        } else {
            item.size = kLongItem;
            long_reading_items_.emplace(reading, fresh);
        }
    }
    if (item.size == kLongItem) {
        put_bytes(long_reading_items_.at(reading), 0);
        return;
    }
    reserve(sizeof item);
    // Copies the whole slot; the bytes past the item are overwritten next.
    std::memcpy(buffer_.get() + size_, &item, sizeof item);
    size_ += item.size;
}

// Converts what the words' converter settled: the units it decided a reading
// for take that reading, every other unit its own item.
void LineConverter::feed_words(std::u16string_view units)
{
    if (!units.empty()) words_->feed(units);
    const std::u16string_view settled = words_->settled_units();
    std::size_t from = 0;
    for (const auto& [position, reading] : words_->decided()) {
        // Settled units never part a surrogate pair, and a CR within a line
        // is never followed by LF: nothing held waits for the next run.
        if (position > from) {
            convert_units(settled.substr(from, position - from));
            settle_held_unit();
        }
        close_kept_run();
        put_reading(reading);
        from = position + 1;
    }
    convert_units(settled.substr(from));
    settle_held_unit();
    words_->clear_settled();
}

// A lone CR or high surrogate held at the end of the units converted so far
// is a character of its own when no unit it pairs with follows.
void LineConverter::settle_held_unit()
{
    if (held_ == 0) return;
    const char16_t unit = held_;
    held_ = 0;
    put_character(unit, 0);
}

void LineConverter::end_line_by_words(std::string_view line_end)
{
    words_->end_line();
    feed_words({});
    settle_held_unit();
    close_kept_run();
    put_bytes(line_end, 0);
}

void LineConverter::finish()
{
    if (words_) {
        if (line_end_held_) feed_words(u"\r");
        line_end_held_ = false;
        words_->end_line();
        feed_words({});
        settle_held_unit();
        close_kept_run();
        return;
    }
    if (held_ != 0) {
        reserve(sizeof(EncodedItem));
        put_character(held_, 0);
    }
    held_ = 0;
    close_kept_run();
}

}  // namespace zivaro::cli
