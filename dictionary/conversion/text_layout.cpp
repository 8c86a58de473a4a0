/*
 * Writes read characters as running pinyin text. put walks the characters, sending each one with a
 * known reading to put_syllable and every other one to put_unread, which maps spaces, Chinese
 * punctuation and full-width ASCII to Western forms and hands the rest to put_other. last_ records
 * the kind of item written last and decides whether a space goes before the next one.
 * capitalise_next_ is set by sentence ends and line_end and cleared by the next syllable or other
 * character. previous_ lets a doubled … or — be written once, and line_end resets all three for
 * the next line.
 */
#include "dictionary/conversion/text_layout.h"

#include <algorithm>
#include <array>


namespace zivaro {

namespace {

// opening marks take a space before them after a word, and ends_sentence capitalises the next
// syllable.
struct Punctuation {
    char32_t chinese;
    std::string_view western;
    bool opening;
    bool ends_sentence;
};

// Chinese punctuation and its Western counterpart; a full-width ASCII mark
// is read as its ASCII form first.
constexpr std::array<Punctuation, 17> kPunctuation{{
    {U'。', ".", false, true},  {U'？', "?", false, true},  {U'！', "!", false, true},  {U'，', ",", false, false},
    {U'、', ",", false, false}, {U'；', ";", false, false}, {U'：', ":", false, false}, {U'“', "\"", true, false},
    {U'”', "\"", false, false}, {U'‘', "'", true, false},   {U'’', "'", false, false},  {U'《', "\"", true, false},
    {U'》', "\"", false, false}, {U'【', "[", true, false},  {U'】', "]", false, false}, {U'…', "...", false, false},
    {U'—', "-", false, false},
}};

constexpr std::string_view kAsciiOpening = "([{";
constexpr std::string_view kAsciiClosing = ")]},;:";
constexpr std::string_view kAsciiSentenceEnds = ".?!";

}  // namespace

void TextLayout::put(std::span<const ReadCharacter> characters, OutputBuffer& out)
{
    // A space or an apostrophe before a syllable, a Western mark or any other
    // character of at most four bytes.
    OutputBuffer::Cursor cursor(out, characters.size() * (1 + readings_.room()));
    for (const ReadCharacter& character : characters) {
        if (readings_.has(character.reading)) {
            put_syllable(character, cursor);
        } else {
            put_unread(character.character, cursor);
        }
        previous_ = character.character;
    }
}

void TextLayout::put_unread(char32_t c, OutputBuffer::Cursor& out)
{
    // The ideographic space U+3000 is written as an ASCII space, and a tab is kept as a tab.
    if (c == U' ' || c == U'\t' || c == U'　') {
        out.put(c == U'\t' ? '\t' : ' ');
        last_ = Last::Space;
    } else if (const auto mark = std::ranges::find(kPunctuation, c, &Punctuation::chinese);
               mark != kPunctuation.end()) {
        // …… and —— are one mark of two characters.
        if (c != previous_ || (c != U'…' && c != U'—')) {
            put_punctuation(mark->western, mark->opening, mark->ends_sentence, out);
        }
    } else {
        // Full-width U+FF01 to U+FF5E shift down by 0xFEE0 to ASCII 0x21 to 0x7E, so Ａ (U+FF21)
        // becomes 'A' (0x41) and ， becomes ','.
        put_other(c >= U'！' && c <= U'～' ? c - 0xFEE0 : c, out);
    }
}

// A proper noun of several words (北京大学 Běijīng Dàxué) is written as they
// are, though the table holds it as one word.
void TextLayout::put_syllable(const ReadCharacter& character, OutputBuffer::Cursor& out)
{
    // A proper character never joins the syllable before it, so it is spaced off and capitalised
    // as a word start.
    const bool joins_word = character.joins_word && !character.proper;
    if (!joins_word) {
        if (spaces_off_syllable()) out.put(' ');
    } else if (readings_.begins_with_vowel(character.reading)) {
        out.put('\'');
    }
    out.put_short(!joins_word && (capitalise_next_ || character.proper) ? readings_.capitalised(character.reading)
                                                                      : readings_.styled(character.reading));
    capitalise_next_ = false;
    last_ = Last::Syllable;
}

bool TextLayout::spaces_off_syllable() const
{
    // Nothing is spaced after a line start, a space or an opening mark.
    return last_ == Last::Syllable || last_ == Last::Other || last_ == Last::Closing || last_ == Last::AsciiClosing;
}

void TextLayout::put_punctuation(std::string_view western, bool opening, bool ends_sentence, OutputBuffer::Cursor& out)
{
    if (opening && spaces_off_syllable()) out.put(' ');
    out.put(western);
    // Every mark that does not open counts as Closing, so a syllable after a comma or full stop
    // gets a space.
    last_ = opening ? Last::Opening : Last::Closing;
    if (ends_sentence) capitalise_next_ = true;
}

void TextLayout::put_other(char32_t c, OutputBuffer::Cursor& out)
{
    if (c < 0x80) {
        const char ascii = static_cast<char>(c);
        const bool quote = ascii == '"' || ascii == '\'';
        // A quote opens where a word could begin, and closes after one.
        const bool opening = kAsciiOpening.find(ascii) != std::string_view::npos ||
                             (quote && (last_ == Last::LineStart || last_ == Last::Space || last_ == Last::Opening));
        const bool ends_sentence = kAsciiSentenceEnds.find(ascii) != std::string_view::npos;
        if (opening || quote || ends_sentence || kAsciiClosing.find(ascii) != std::string_view::npos) {
            put_punctuation(std::string_view(&ascii, 1), opening, ends_sentence, out);
            // AsciiClosing keeps a digit or letter after it unspaced, so "3.14" stays whole;
            // put_other spaces only after Syllable or Closing.
            if (!opening) last_ = Last::AsciiClosing;
            return;
        }
    }
    // A digit after a syllable is spaced off ("hǎo 3"), but a digit after an opening mark or
    // another digit is not.
    if (last_ == Last::Syllable || last_ == Last::Closing) out.put(' ');
    out.put_code_point(c);
    capitalise_next_ = false;
    last_ = Last::Other;
}

void TextLayout::line_end(std::string_view line_end, OutputBuffer& out)
{
    out.append(line_end);
    last_ = Last::LineStart;
    capitalise_next_ = true;
    previous_ = 0;
}

}  // namespace zivaro
