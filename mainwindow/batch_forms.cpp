/*
 * Reads and writes the batch forms file as name=value lines. read_batch_forms splits the text at
 * each LF, and take_line trims both sides of the first '=' and sets a field only when both the
 * name and the value are known. batch_forms_text writes every field back under the same names.
 * Unknown names, bad values and lines without '=' change nothing, and a later line for a name
 * overrides an earlier one. After reading, forms that forms_problem rejects fall back to items
 * with tone marks.
 */
#include "mainwindow/batch_forms.h"

#include <string_view>

#include "dictionary/conversion/form_names.h"
#include "dictionary/conversion/output_forms.h"
#include "dictionary/whole_file.h"
#include "newspopup/ban/settings_file_check.h"

namespace zivaro {
namespace {

// Far more than the few lines written; a larger file is no file of ours.
constexpr std::uintmax_t kLargestFormsFile = 1 << 16;

constexpr std::string_view kTones = "tones";
constexpr std::string_view kScript = "script";
constexpr std::string_view kFormat = "format";
constexpr std::string_view kSandhi = "sandhi";
constexpr std::string_view kNames = "names";
constexpr std::string_view kByWords = "by_words";
constexpr std::string_view kKeepNonChinese = "keep_non_chinese";

// Blanks around a name or value, and the CR of a line an editor ended in CRLF.
std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // For "  by_words " the first non-blank is at 2 and the last at 9, so substr(2, 8) yields
    // by_words; an all-blank text gives an empty view.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<bool> truth_from_name(std::string_view value)
{
    if (value == "true") return true;
    if (value == "false") return false;
    return std::nullopt;
}

std::string_view truth_name(bool value)
{
    return value ? "true" : "false";
}

std::optional<ReadingScript> script_from_name(std::string_view value)
{
    if (value == "pinyin") return ReadingScript::Pinyin;
    // Zhuyin's name comes from kZhuyinKey, the same constant script_name writes, so what is saved
    // reads back.
    if (value == kZhuyinKey) return ReadingScript::Zhuyin;
    return std::nullopt;
}

std::string_view script_name(ReadingScript script)
{
    return script == ReadingScript::Zhuyin ? kZhuyinKey : "pinyin";
}

template <class Value>
void set_if_known(std::optional<Value> value, Value& field)
{
    if (value) field = *value;
}

void take_line(std::string_view line, ConversionOptions& forms)
{
    const std::size_t equals = line.find('=');
    // A line with no '=', such as a comment or a bare name, is skipped.
    if (equals == std::string_view::npos) return;
    const std::string_view name = trimmed(line.substr(0, equals));
    const std::string_view value = trimmed(line.substr(equals + 1));
    // Each name is tested against every key, so one line sets at most one field; a value the
    // parser rejects comes back empty and set_if_known keeps what was there.
    if (name == kTones) set_if_known(tone_style_from_name(value), forms.read.tones);
    if (name == kScript) set_if_known(script_from_name(value), forms.read.script);
    if (name == kFormat) set_if_known(output_format_from_name(value), forms.layout.format);
    if (name == kSandhi) set_if_known(truth_from_name(value), forms.read.sandhi);
    if (name == kNames) set_if_known(truth_from_name(value), forms.read.names);
    if (name == kByWords) set_if_known(truth_from_name(value), forms.segment.by_words);
    if (name == kKeepNonChinese) set_if_known(truth_from_name(value), forms.layout.keep_non_chinese);
}

}  // namespace

std::filesystem::path batch_forms_file(const std::filesystem::path& settings_folder)
{
    // An empty folder gives an empty path, which read_batch_forms takes as no file and
    // save_batch_forms cannot write.
    return settings_folder.empty() ? settings_folder : settings_folder / kBatchFormsFileName;
}

ConversionOptions read_batch_forms(const std::filesystem::path& file)
{
    ConversionOptions forms;
    std::string text;
    // A non-empty answer from read_whole_file is taken as failure, and the defaults are returned
    // untouched.
    if (file.empty() || read_whole_file(file, text, kLargestFormsFile)) return forms;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        take_line(rest.substr(0, end), forms);
        // The last line need not end in LF: find gives npos, substr takes the rest, and rest
        // becomes empty to end the loop.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    // Forms that do not go together (zhuyin by words, which an older window
    // let through) go back to the default format and tones.
    if (!forms_problem(forms).empty()) {
        forms.layout.format = OutputFormat::Items;
        forms.read.tones = ToneStyle::Marks;
    }
    return forms;
}

std::string batch_forms_text(const ConversionOptions& forms)
{
    // The heading line has no '=', so reading the file back skips it.
    std::string text = "# Zivaro: the forms of the batch conversion, as its menu sets them\n";
    // Every field take_line knows is written, one per line, in a fixed order.
    for (const auto& [name, value] : {std::pair{kTones, tone_style_name(forms.read.tones)},
                                      std::pair{kScript, script_name(forms.read.script)},
                                      std::pair{kFormat, output_format_name(forms.layout.format)},
                                      std::pair{kSandhi, truth_name(forms.read.sandhi)},
                                      std::pair{kNames, truth_name(forms.read.names)},
                                      std::pair{kByWords, truth_name(forms.segment.by_words)},
                                      std::pair{kKeepNonChinese, truth_name(forms.layout.keep_non_chinese)}}) {
        text.append(name).append("=").append(value).append("\n");
    }
    return text;
}

std::optional<std::string> save_batch_forms(const std::filesystem::path& file, const ConversionOptions& forms)
{
    // The answer of write_settings_file is passed through: nothing on success, otherwise its
    // reason.
    return write_settings_file(file, batch_forms_text(forms));
}

}  // namespace zivaro
