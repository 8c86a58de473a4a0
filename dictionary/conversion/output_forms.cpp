/*
 * Holds the table of output forms and answers questions about it: which forms take a reading and a
 * tone style, why a set of options does not go together, and how the window's pinyin options
 * narrow for a code. read_as turns the read options into one ReadAs bit, and OutputForm::takes
 * tests that bit against a form's readings mask. forms_problem runs its checks in a fixed order,
 * so only the first mismatch found becomes the message.
 */
#include "dictionary/conversion/output_forms.h"

#include <algorithm>
#include <array>
#include <vector>

#include "dictionary/conversion/form_names.h"

namespace zivaro {

namespace {

// ReadAs values are single bits already, so they OR together directly; tone styles are enum
// indices, shifted into bit positions below.
constexpr unsigned kAnyReading = static_cast<unsigned>(ReadAs::Pinyin) | static_cast<unsigned>(ReadAs::Zhuyin) |
                                 static_cast<unsigned>(ReadAs::Code);
constexpr unsigned kPinyinOrZhuyin = static_cast<unsigned>(ReadAs::Pinyin) | static_cast<unsigned>(ReadAs::Zhuyin);
constexpr unsigned kEveryToneStyle = (1U << static_cast<unsigned>(ToneStyle::Marks)) |
                                     (1U << static_cast<unsigned>(ToneStyle::Numbers)) |
                                     (1U << static_cast<unsigned>(ToneStyle::None));

// The order here is the order output_forms hands out for the help and the menu. The first entry is
// also what output_form falls back to for a format not listed.
constexpr std::array<OutputForm, 4> kOutputForms{{
    {.format = OutputFormat::Items,
     .name = "items",
     .menu_text = "逐字写出 zhōng guó(&I)",
     .description = "a reading and a space per character",
     .page = false,
     .readings = kAnyReading,
     .tone_styles = kEveryToneStyle},
    {.format = OutputFormat::Text,
     .name = "text",
     .menu_text = "按词连写 Zhōngguó(&T)",
     .description = "written by words as GB/T 16159-2012 asks: Xī'ān shì Shǎnxī de shěnghuì.",
     .page = false,
     .readings = static_cast<unsigned>(ReadAs::Pinyin),
     .tone_styles = kEveryToneStyle},
    {.format = OutputFormat::Annotated,
     .name = "annotated",
     .menu_text = "汉字加注 中(zhōng)国(guó)(&A)",
     .description = "中(zhōng)",
     .page = false,
     .readings = kPinyinOrZhuyin,
     .tone_styles = kEveryToneStyle},
    {.format = OutputFormat::Ruby,
     .name = "ruby",
     .menu_text = "网页注音 ruby(&R)",
     .description = "a web page of HTML ruby: <ruby>中<rt>zhōng</rt></ruby>",
     .page = true,
     .readings = kPinyinOrZhuyin,
     .tone_styles = kEveryToneStyle},
}};

// "items, annotated or ruby": the forms that take `reading`.
std::string forms_taking(ReadAs reading)
{
    // Walking the table gives, for Zhuyin, "items, annotated or ruby"; for Code, just "items".
    std::vector<std::string_view> names;
    for (const OutputForm& form : kOutputForms) {
        if (form.takes(reading)) names.push_back(form.name);
    }
    std::string listed;
    for (std::size_t k = 0; k < names.size(); ++k) {
        // The last name is joined with " or " and the others with ", ", so a single name gets no
        // separator.
        if (k > 0) listed += k + 1 == names.size() ? " or " : ", ";
        listed += names[k];
    }
    return listed;
}

std::string_view reading_name(ReadAs reading)
{
    switch (reading) {
    case ReadAs::Pinyin: return "pinyin";
    case ReadAs::Zhuyin: return "zhuyin";
    case ReadAs::Code: return "codes";
    }
    // A value outside the three enumerators gets an empty name.
    return {};
}

}  // namespace

ReadAs read_as(const ReadOptions& read)
{
    // Every kind but Pinyin is a code; zhuyin is pinyin written in another script.
    if (read.kind != LookupKind::Pinyin) return ReadAs::Code;
    return read.script == ReadingScript::Zhuyin ? ReadAs::Zhuyin : ReadAs::Pinyin;
}

std::span<const OutputForm> output_forms()
{
    return kOutputForms;
}

const OutputForm& output_form(OutputFormat format)
{
    const auto found = std::ranges::find(kOutputForms, format, &OutputForm::format);
    return found == kOutputForms.end() ? kOutputForms.front() : *found;
}

std::string forms_problem(const ConversionOptions& options)
{
    const ReadOptions& read = options.read;
    const ReadAs reading = read_as(read);
    const OutputForm& form = output_form(options.layout.format);
    // For a code, any read option off its default, or a form not taking Code (only items takes
    // it), gets one shared message.
    if (reading == ReadAs::Code && (read.tones != ToneStyle::Marks || !form.takes(reading) || read.sandhi ||
                                     read.names || options.segment.user_words)) {
        return "--tones, --format, --sandhi, --names and --words are for --kind pinyin and zhuyin";
    }
    // Zhuyin rejects a tone style other than marks before its form is checked.
    if (reading == ReadAs::Zhuyin && read.tones != ToneStyle::Marks) {
        return "--tones is for pinyin; zhuyin always writes its own tone marks";
    }
    // Example: text with zhuyin gives "--format text is not for zhuyin; for zhuyin use items,
    // annotated or ruby".
    if (!form.takes(reading)) {
        return "--format " + std::string(form.name) + " is not for " + std::string(reading_name(reading)) + "; for " +
               std::string(reading_name(reading)) + " use " + forms_taking(reading);
    }
    // Every form in the table takes every tone style, so this check fails only for a style outside
    // the three bits.
    if (!form.takes(read.tones)) {
        return "--format " + std::string(form.name) + " does not take --tones " + std::string(tone_style_name(read.tones));
    }
    return {};
}

ConversionOptions forms_for_kind(const ConversionOptions& forms, LookupKind kind)
{
    ConversionOptions options = forms;
    options.read.kind = kind;
    if (kind == LookupKind::Pinyin) return options;
    // A code keeps only its kind: every other read field goes back to its default, and a form not
    // taking codes falls back to items.
    options.read = ReadOptions{.kind = kind};
    if (!output_form(options.layout.format).takes(ReadAs::Code)) options.layout.format = OutputFormat::Items;
    options.segment.user_words.reset();
    return options;
}

}  // namespace zivaro
