#pragma once

#include "dictionary/conversion/form_layout.h"
#include "dictionary/conversion/output_buffer.h"
#include "dictionary/conversion/styled_readings.h"

namespace zivaro {

// Pinyin written as running text by the basic rules of GB/T 16159-2012: the
// syllables of a word joined, an apostrophe before a syllable inside a word
// that begins with a, o or e (Xī'ān), the first letter of a sentence and of a
// proper noun capitalised, Chinese punctuation as its Western counterpart with
// the spacing of Western text, everything else kept as it is.
class TextLayout : public FormLayout {
public:
    explicit TextLayout(const StyledReadings& readings) : readings_(readings) {}

    void put(std::span<const ReadCharacter> characters, OutputBuffer& out) override;
    void line_end(std::string_view line_end, OutputBuffer& out) override;

private:
    // What was written last, for the space before what comes next. An ASCII
    // closing mark stands between digits and letters too (3.14, a,b): only a
    // syllable after it is spaced off.
    enum class Last { LineStart, Space, Syllable, Other, Opening, Closing, AsciiClosing };

    void put_syllable(const ReadCharacter& character, OutputBuffer::Cursor& out);
    void put_unread(char32_t character, OutputBuffer::Cursor& out);
    void put_punctuation(std::string_view western, bool opening, bool ends_sentence, OutputBuffer::Cursor& out);
    bool spaces_off_syllable() const;
    void put_other(char32_t character, OutputBuffer::Cursor& out);

    const StyledReadings& readings_;
    Last last_ = Last::LineStart;
    bool capitalise_next_ = true;
    char32_t previous_ = 0;
};

}  // namespace zivaro
