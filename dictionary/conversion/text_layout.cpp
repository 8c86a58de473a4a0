#include "dictionary/conversion/text_layout.h"

#include <algorithm>
#include <array>

#include "dictionary/utf8.h"

namespace zivaro {

namespace {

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

// The first letter of a syllable in upper case: a plain or a tone-marked one.
void append_capitalised(std::string& out, std::string_view syllable)
{
    const utf8::Sequence first = utf8::sequence_at(syllable, 0);
    if (first.status != utf8::Status::Complete) {
        out += syllable;
        return;
    }
    constexpr std::u32string_view lower = U"abcdefghijklmnopqrstuvwxyzāáǎàēéěèōóǒòḿńňǹ";
    constexpr std::u32string_view upper = U"ABCDEFGHIJKLMNOPQRSTUVWXYZĀÁǍÀĒÉĚÈŌÓǑÒḾŃŇǸ";
    const std::size_t at = lower.find(first.value);
    utf8::append_code_point(out, at == std::u32string_view::npos ? first.value : upper[at]);
    out += syllable.substr(first.length);
}

}  // namespace

void TextLayout::put(const ReadCharacter& character, std::string& out)
{
    const char32_t c = character.character;
    if (!character.styled.empty()) {
        put_syllable(character, out);
    } else if (c == U' ' || c == U'\t' || c == U'　') {
        out.push_back(c == U'\t' ? '\t' : ' ');
        last_ = Last::Space;
    } else if (const auto mark = std::ranges::find(kPunctuation, c, &Punctuation::chinese);
               mark != kPunctuation.end()) {
        // …… and —— are one mark of two characters.
        if (c != previous_ || (c != U'…' && c != U'—')) {
            put_punctuation(mark->western, mark->opening, mark->ends_sentence, out);
        }
    } else {
        put_other(c >= U'！' && c <= U'～' ? c - 0xFEE0 : c, out);
    }
    previous_ = c;
}

void TextLayout::put_syllable(const ReadCharacter& character, std::string& out)
{
    if (!character.joins_word) {
        if (spaces_off_syllable()) out.push_back(' ');
    } else if (std::string_view("aoe").find(character.numbered.front()) != std::string_view::npos) {
        out.push_back('\'');
    }
    if (!character.joins_word && (capitalise_next_ || character.proper)) {
        append_capitalised(out, character.styled);
    } else {
        out += character.styled;
    }
    capitalise_next_ = false;
    last_ = Last::Syllable;
}

bool TextLayout::spaces_off_syllable() const
{
    return last_ == Last::Syllable || last_ == Last::Other || last_ == Last::Closing || last_ == Last::AsciiClosing;
}

void TextLayout::put_punctuation(std::string_view western, bool opening, bool ends_sentence, std::string& out)
{
    if (opening && spaces_off_syllable()) out.push_back(' ');
    out += western;
    last_ = opening ? Last::Opening : Last::Closing;
    if (ends_sentence) capitalise_next_ = true;
}

void TextLayout::put_other(char32_t c, std::string& out)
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
            if (!opening) last_ = Last::AsciiClosing;
            return;
        }
    }
    if (last_ == Last::Syllable || last_ == Last::Closing) out.push_back(' ');
    utf8::append_code_point(out, c);
    capitalise_next_ = false;
    last_ = Last::Other;
}

void TextLayout::line_end(std::string_view line_end, std::string& out)
{
    out += line_end;
    last_ = Last::LineStart;
    capitalise_next_ = true;
    previous_ = 0;
}

}  // namespace zivaro
