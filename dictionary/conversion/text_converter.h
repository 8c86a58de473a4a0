#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "dictionary/conversion/conversion_options.h"
#include "dictionary/conversion/form_writer.h"
#include "dictionary/conversion/item_cache.h"
#include "dictionary/conversion/output_buffer.h"
#include "dictionary/conversion/word_segmentor.h"
#include "dictionary/dictionary.h"

namespace zivaro {

// Converts a text to codes as it arrives, in pieces of any size: every
// character gives its item and one space, an ASCII space gives nothing, and
// the line ends are kept as they are (LF, or CR LF; a lone CR is a character
// like any other). No line, however long, is ever held whole. The output is
// UTF-8, collected until the caller takes it.
class TextConverter {
public:
    TextConverter(const Dictionary& dictionary, const ConversionOptions& options);

    // Converts the next piece of the text; a piece may end anywhere, even
    // between CR and LF or inside a surrogate pair.
    void feed(std::u16string_view piece);

    // Ends the text: converts what was held back waiting for the next piece.
    // The converter is then ready for another text.
    void finish();

    // The bytes converted since the last `clear_output`.
    std::string_view output() const { return forms_ ? forms_->output() : out_.bytes(); }
    void clear_output();
    // Hands those bytes over without a copy, going on in the storage `other`
    // held (emptied): a caller handing the same buffers back and forth uses
    // their memory again.
    void swap_output(OutputBuffer& other);

private:
    void convert_units(std::u16string_view units);
    std::size_t convert_unit(std::u16string_view units, std::size_t i);
    void put_character(char32_t character, std::size_t units_left);
    void put_bytes(std::string_view bytes, std::size_t units_left);
    void put_copy(const void* source, std::size_t copied, std::size_t kept, std::size_t room);
    void put_reading(PinyinData::ReadingId reading);
    void put_word(const WordSegmentor::Segment& word);
    void put_line_end(std::string_view line_end);
    void close_kept_run();
    void settle_held_unit();

    void feed_by_words(std::u16string_view piece);
    void feed_line_to_words(std::u16string_view units);
    void end_line_by_words(std::string_view line_end);
    void put_forms();

    ItemCache items_;
    bool in_kept_run_ = false;
    char16_t held_ = 0;  // a CR or a high surrogate ending a piece; 0 for none

    // By words: the segmentor, and a CR ending a piece, held to see whether
    // LF follows.
    std::optional<WordSegmentor> words_;
    bool line_end_held_ = false;
    // The forms beyond items (sandhi, names, formats) take what the segmentor
    // settles, by words or not.
    std::optional<FormWriter> forms_;

    OutputBuffer out_;  // by items; the form writer holds the output of forms
};

}  // namespace zivaro
