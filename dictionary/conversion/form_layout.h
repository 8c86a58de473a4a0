#pragma once

#include <string>
#include <string_view>

namespace zivaro {

// One character of a text as a form writes it: its numbered and its styled
// reading (both empty for a character without one), and where it stands among
// the words.
struct ReadCharacter {
    char32_t character;
    std::string_view numbered;
    std::string_view styled;
    bool joins_word;  // a word's second or later syllable
    bool proper;      // begins a word of a proper noun (西安, 北京 大学, a surname, a given name)
};

// How a form lays the characters of a text out, in UTF-8 onto `out`.
class FormLayout {
public:
    virtual ~FormLayout() = default;
    virtual void put(const ReadCharacter& character, std::string& out) = 0;
    virtual void line_end(std::string_view line_end, std::string& out) = 0;
};

}  // namespace zivaro
