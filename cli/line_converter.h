#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionary/batch_conversion.h"
#include "dictionary/dictionary.h"
#include "dictionary/lookup_kind.h"
#include "dictionary/word_pinyin_converter.h"

namespace zivaro::cli {

enum class OutputEncoding { Utf8, Gbk };

// How the conversion treats what it meets, beyond the kind of code.
struct ConversionStyle {
    // Pinyin by words (when the dictionary has a phrase table) or by characters.
    PinyinSegmentation segmentation = PinyinSegmentation::ByWords;
    // Characters without a code (not Chinese, or missing from the dictionary)
    // stay as they are instead of "###" or 暂缺; a run of them is one item.
    bool keep_non_chinese = false;
};

// Converts text to codes line by line, as it arrives: every character gives its
// item (the code, or "###") and one space, an ASCII space gives nothing, and the
// line ends are kept (LF, or CR LF). A line is converted piece by piece, so no
// line, however long, is ever held whole. The output is encoded bytes, collected
// until the caller takes them.
class LineConverter {
public:
    LineConverter(const Dictionary& dictionary, LookupKind kind, OutputEncoding encoding, ConversionStyle style = {});

    // Converts the next piece of the text; a piece may end anywhere, even
    // between CR and LF or inside a surrogate pair.
    void convert(std::u16string_view piece);

    // Ends the text: converts what was held back waiting for the next piece.
    // The converter is then ready for another text.
    void finish();

    // The bytes converted since the last `clear_output`.
    std::string_view output() const { return {buffer_.get(), size_}; }
    void clear_output() { size_ = 0; }

private:
    // An item and its space, encoded, kept inline so that copying it is one
    // fixed-size move. `size` 0: not met yet, or a unit that needs a decision
    // (space, line end, surrogate); kLongItem: too long to keep inline;
    // kKeptCharacter: a character written as it is.
    struct EncodedItem {
        char bytes[15];
        std::uint8_t size;
    };
    static constexpr std::uint8_t kLongItem = 0xFF;
    static constexpr std::uint8_t kKeptCharacter = 0xFE;
    static constexpr std::size_t kMostInline = sizeof(EncodedItem::bytes);

    void convert_units(std::u16string_view units);
    std::size_t convert_unit(std::u16string_view units, std::size_t i);
    void convert_by_words(std::u16string_view piece);
    void feed_words(std::u16string_view units);
    void end_line_by_words(std::string_view line_end);
    void settle_held_unit();
    struct Item {
        std::string_view bytes;
        bool kept;  // the character itself, to be joined to a run of its kind
    };
    Item encoded_item(char32_t c);
    void put_reading(PinyinData::ReadingId reading);
    void put_character(char32_t c, std::size_t units_left);
    void put_bytes(std::string_view bytes, std::size_t units_left);
    void close_kept_run();
    void reserve(std::size_t bytes);

    BatchConverter items_;
    OutputEncoding encoding_;
    bool keep_non_chinese_;
    bool in_kept_run_ = false;
    // By BMP code unit, in blocks of 256 made on first use, so that a short
    // input touches only the blocks of the characters it holds.
    const EncodedItem* known_item(char16_t unit) const;
    EncodedItem& item_slot(char16_t unit);
    std::array<std::unique_ptr<EncodedItem[]>, 256> encoded_;
    // Items not kept inline: too long, or of a unit that needs a decision first
    // (a lone CR or surrogate), or of a character outside the BMP.
    struct OtherItem {
        std::string bytes;
        bool kept;
    };
    std::unordered_map<char32_t, OtherItem> other_items_;
    char16_t held_ = 0;  // a CR or a high surrogate ending a piece; 0 for none

    // Pinyin by words: the words' converter, and each reading's item, encoded
    // on first use; the few too long to keep inline (only a damaged data file
    // has them) apart.
    const PinyinData& pinyin_data_;
    std::optional<WordPinyinConverter> words_;
    bool line_end_held_ = false;  // a CR ending a piece, to see whether LF follows
    std::vector<EncodedItem> reading_items_;
    std::unordered_map<PinyinData::ReadingId, std::string> long_reading_items_;

    std::unique_ptr<char[]> buffer_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace zivaro::cli
