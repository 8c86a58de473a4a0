#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/conversion/conversion_options.h"

namespace zivaro::testing_support {

// The fronts a case of the table can be given by.
enum class Front { Core, Cli, Window };

// One row of conversion_cases.json: a text, the options it is converted
// with, and what comes out or why it is refused.
struct ConversionCase {
    std::string id;
    std::string input;  // UTF-8, lines apart by LF, no line end after the last
    // The options as `zivaro-cli convert` takes them, and the same for the
    // core (the user's words aside: see `words`).
    std::vector<std::string> arguments;
    ConversionOptions options;
    std::optional<std::string> words;  // the text of a file of the user's words
    std::optional<std::string> output;  // what the core writes for `input`
    // For a page form: the whole page, titled `title`, in UTF-8.
    std::optional<std::string> page;
    std::string title;
    // When the options do not go together: the core's message and the
    // command line's exit status.
    std::optional<std::string> refusal;
    int exit_status = 0;
    std::vector<Front> fronts;

    bool given_by(Front front) const;
};

// Every row of the table; throws std::runtime_error naming the row and what
// is wrong with it, so that a mistyped option never passes for a default.
std::vector<ConversionCase> read_conversion_cases();

}  // namespace zivaro::testing_support
