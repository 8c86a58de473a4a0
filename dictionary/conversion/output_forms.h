#pragma once

#include <span>
#include <string>
#include <string_view>

#include "dictionary/conversion/conversion_options.h"

namespace zivaro {

// What a conversion reads characters as, as far as an output form cares:
// pinyin in Latin letters, pinyin in zhuyin, or a kind of code (Wubi, quwei).
enum class ReadAs : unsigned { Pinyin = 1U << 0, Zhuyin = 1U << 1, Code = 1U << 2 };

ReadAs read_as(const ReadOptions& read);

// One output form: what both fronts call it and offer, and what it takes.
// Adding a form is an entry here and its layout.
struct OutputForm {
    OutputFormat format;
    std::string_view name;         // on the command line and in the settings
    std::string_view menu_text;    // in the window's forms menu, with its access key
    std::string_view description;  // what it writes, for the command line's help
    // HTML: the output is the body of a whole web page, whose frame
    // (page_frame.h) the fronts write around it.
    bool page;
    unsigned readings;     // the ReadAs values it takes
    unsigned tone_styles;  // bit 1 << ToneStyle of each tone style it takes

    bool takes(ReadAs reading) const { return (readings & static_cast<unsigned>(reading)) != 0; }
    bool takes(ToneStyle tones) const { return (tone_styles & (1U << static_cast<unsigned>(tones))) != 0; }
};

// Every form, in the order the help and the menu list them.
std::span<const OutputForm> output_forms();

const OutputForm& output_form(OutputFormat format);

// Why the options asked for do not go together, in the words of the command
// line's options; empty when they do. Both fronts ask this before converting:
// the command line prints it, the window greys out what it refuses.
std::string forms_problem(const ConversionOptions& options);

// The window's forms, which are pinyin's, for a conversion into `kind`: a
// kind of code keeps only what it takes (the items, non-Chinese text kept or
// not), so that what it is asked for never has a problem the forms have not.
ConversionOptions forms_for_kind(const ConversionOptions& forms, LookupKind kind);

}  // namespace zivaro
