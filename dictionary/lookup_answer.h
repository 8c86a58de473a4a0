#pragma once

#include <string>
#include <vector>

namespace zivaro {

// How a lookup came out: there was no text to look up, its first character
// is not Chinese (not a Han character), the dictionary holds nothing
// for it, or the answer was found.
enum class AnswerOutcome { NoText, NotChinese, Missing, Found };

// A lookup's outcome and, when found, what it found.
template <class Value>
struct LookupAnswer {
    AnswerOutcome outcome = AnswerOutcome::NoText;
    Value value{};

    bool found() const { return outcome == AnswerOutcome::Found; }
};

// A reading, tone-marked: one syllable for each character of a word of the
// phrase table, else the reading as the dictionary writes it.
using Reading = std::vector<std::u16string>;

using ReadingsAnswer = LookupAnswer<std::vector<Reading>>;  // most used first
using CodesAnswer = LookupAnswer<std::vector<std::u16string>>;  // each code once, in the table's order
// The area times 100 plus the position (5448 for 中), one for each character.
using QuweiAnswer = LookupAnswer<std::vector<int>>;
using TextsAnswer = LookupAnswer<std::vector<std::u16string>>;  // characters and words, most used first

}  // namespace zivaro
