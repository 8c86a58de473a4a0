#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionary/conversion/item_translator.h"

namespace zivaro {

// The items of one conversion, UTF-8 encoded with the space that follows
// each, made the first time a character or reading is met. Converting a long
// text then costs one dictionary question per distinct character.
class ItemCache {
public:
    // An item and its space kept inline, so that copying it is one fixed-size
    // move. `size` 0: not met yet, or not kept here.
    struct Slot {
        char bytes[15];
        std::uint8_t size;
    };

    // An item as it is written: `kept` marks a character written as it is,
    // without a space, to be joined to a run of its kind.
    struct Encoded {
        std::string_view bytes;
        bool kept;
    };

    ItemCache(const Dictionary& dictionary, const ReadOptions& read, bool keep_non_chinese);

    // The slot of a unit met before whose item is inline; null otherwise. A
    // unit that needs a decision (a space, a line end, a surrogate) never has one.
    const Slot* known(char16_t unit) const
    {
        const Slot* block = blocks_[unit >> 8].get();
        if (block == nullptr) return nullptr;
        const Slot& slot = block[unit & 0xFF];
        return slot.size != 0 ? &slot : nullptr;
    }

    // The item of any character but the ASCII space, CR and LF.
    Encoded item(char32_t character);

    // The item of a reading the words decided, never kept, inline like a
    // character's; null when it is too long for a slot, and `reading` gives it.
    const Slot* reading_slot(PinyinData::ReadingId reading)
    {
        if (reading < reading_slots_.size() && reading_slots_[reading].size != 0) return &reading_slots_[reading];
        return first_reading_slot(reading);
    }
    std::string_view reading(PinyinData::ReadingId reading);

private:
    Slot& slot_of(char16_t unit);
    const Slot* first_reading_slot(PinyinData::ReadingId reading);
    static bool fits(std::string_view bytes) { return bytes.size() <= sizeof(Slot::bytes); }

    ItemTranslator translator_;
    bool keep_non_chinese_;
    // By BMP code unit, in blocks of 256 made on first use, so that a short
    // input touches only the blocks of the characters it holds.
    std::array<std::unique_ptr<Slot[]>, 256> blocks_;
    // Items not inline: kept characters, items too long for a slot, and
    // characters outside the BMP or lone surrogates.
    std::unordered_map<char32_t, std::pair<std::string, bool>> others_;
    std::vector<std::string> readings_;  // by reading id, made on first use
    std::vector<Slot> reading_slots_;    // the same, inline where they fit
};

}  // namespace zivaro
