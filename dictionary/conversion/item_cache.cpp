/*
 * Makes the UTF-8 item of each character and reading the first time it is asked for, and keeps it
 * so the translator is asked once per distinct character or reading. A BMP unit that needs no
 * decision goes into an inline slot, in blocks of 256 made on first use; anything else goes into
 * the others_ map. Readings are kept as strings by id, with a slot copy made where one fits.
 */
#include "dictionary/conversion/item_cache.h"

#include <algorithm>
#include <cstring>

#include "dictionary/utf16.h"
#include "dictionary/utf8.h"

namespace zivaro {

namespace {

// A unit whose meaning depends on the units around it.
constexpr bool needs_decision(char32_t c)
{
    return c == U' ' || c == U'\n' || c == U'\r' || (c >= 0xD800 && c <= 0xDFFF);
}

}  // namespace

ItemCache::ItemCache(const Dictionary& dictionary, const ReadOptions& read, bool keep_non_chinese)
    : translator_(dictionary, read), keep_non_chinese_(keep_non_chinese)
{}

ItemCache::Slot& ItemCache::slot_of(char16_t unit)
{
    auto& block = blocks_[unit >> 8];
    // make_unique of an array value-initialises it, so every slot starts with size 0, meaning not
    // met.
    if (!block) block = std::make_unique<Slot[]>(256);
    return block[unit & 0xFF];
}

ItemCache::Encoded ItemCache::item(char32_t character)
{
    // Spaces, line ends and surrogates never get a slot, so known() can answer for any unit
    // without looking at its neighbours.
    const bool slotted = character < 0x10000 && !needs_decision(character);
    if (slotted) {
        if (const Slot* slot = known(static_cast<char16_t>(character))) return {{slot->bytes, slot->size}, false};
    }
    // Every character outside the BMP has the same item, so one entry serves
    // them all, unless each is kept as it is.
    const char32_t key = keep_non_chinese_ ? character : std::min<char32_t>(character, 0x10000);
    if (const auto found = others_.find(key); found != others_.end()) return {found->second.first, found->second.second};

    const Item item = translator_.character_item(character);
    // A kept character is written as its own UTF-8 text, with no trailing space, and marked kept
    // so the layout can join it to a run.
    if (keep_non_chinese_ && !item.has_code) {
        std::u16string text;
        utf16::append_code_point(text, character);
        const auto& kept = others_.emplace(key, std::pair{utf8::encode(text), true}).first->second;
        return {kept.first, true};
    }
    std::string bytes = utf8::encode(item.text);
    bytes.push_back(' ');
    // A slot holds 15 bytes: "zhong" plus its space is 6 and fits, while a longer item goes to
    // others_.
    if (slotted && fits(bytes)) {
        Slot& slot = slot_of(static_cast<char16_t>(character));
        std::memcpy(slot.bytes, bytes.data(), bytes.size());
        slot.size = static_cast<std::uint8_t>(bytes.size());
        return {{slot.bytes, slot.size}, false};
    }
    return {others_.emplace(key, std::pair{std::move(bytes), false}).first->second.first, false};
}

std::string_view ItemCache::reading(PinyinData::ReadingId reading)
{
    if (readings_.size() <= reading) readings_.resize(reading + std::size_t{1});
    std::string& bytes = readings_[reading];
    // Empty means not made yet: a made entry always holds at least its space.
    if (bytes.empty()) {
        bytes = utf8::encode(translator_.reading_item(reading));
        bytes.push_back(' ');
    }
    return bytes;
}

const ItemCache::Slot* ItemCache::first_reading_slot(PinyinData::ReadingId reading)
{
    const std::string_view bytes = this->reading(reading);
    // reading_slot returns a filled slot without coming here, so the copy is made once per reading
    // that fits; a reading that is too long returns null on every call.
    if (!fits(bytes)) return nullptr;
    if (reading_slots_.size() <= reading) reading_slots_.resize(reading + std::size_t{1});
    Slot& slot = reading_slots_[reading];
    std::memcpy(slot.bytes, bytes.data(), bytes.size());
    slot.size = static_cast<std::uint8_t>(bytes.size());
    return &slot;
}

}  // namespace zivaro
