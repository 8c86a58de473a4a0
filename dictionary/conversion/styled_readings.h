#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/conversion/conversion_options.h"
#include "dictionary/conversion/output_buffer.h"
#include "dictionary/pinyin_data.h"

namespace zivaro {

// Every reading of the pinyin data styled as the reader asked (zhōng, zhong1,
// ㄓㄨㄥ), also with a capital (Zhōng), made once: the few thousand syllables
// cost less than styling a text's characters one by one. Each is readable for
// a short copy of an output cursor.
class StyledReadings {
public:
    using ReadingId = PinyinData::ReadingId;

    StyledReadings(const PinyinData& data, ToneStyle tones, ReadingScript script);

    // The room an output cursor needs for any of them.
    std::size_t room() const { return room_; }
    // Whether `reading` is one of the data's (not kNoReading).
    bool has(ReadingId reading) const { return reading < entries_.size(); }
    // Empty for no reading.
    std::string_view styled(ReadingId reading) const
    {
        return has(reading) ? view(entries_[reading].offset, entries_[reading].styled_size) : std::string_view();
    }
    std::string_view capitalised(ReadingId reading) const
    {
        if (!has(reading)) return {};
        const Entry& entry = entries_[reading];
        return view(entry.offset + entry.styled_size, entry.capitalised_size);
    }
    // Begins with a, o or e, which an apostrophe parts from a syllable before
    // it in a word (Xī'ān).
    bool begins_with_vowel(ReadingId reading) const { return has(reading) && entries_[reading].begins_with_vowel; }

private:
    // A reading's styled bytes, then its capitalised ones, in bytes_.
    struct Entry {
        std::uint32_t offset;
        std::uint8_t styled_size;
        std::uint8_t capitalised_size;
        bool begins_with_vowel;
    };

    std::string_view view(std::uint32_t offset, std::size_t size) const { return {bytes_.data() + offset, size}; }

    std::vector<Entry> entries_;  // by reading id
    std::string bytes_;           // padded for the short copy of the last
    std::size_t room_ = OutputBuffer::kShortCopy;
};

}  // namespace zivaro
