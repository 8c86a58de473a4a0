#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dictionary/conversion/conversion_options.h"

namespace zivaro {

// The names the forms of a conversion go by, the same on the command line
// and in the settings, all ASCII but the kinds' Chinese names (UTF-8).

// "marks", "numbers", "none".
std::string_view tone_style_name(ToneStyle tones);
std::optional<ToneStyle> tone_style_from_name(std::string_view name);

// "items", "text", "annotated", "ruby".
std::string_view output_format_name(OutputFormat format);
std::optional<OutputFormat> output_format_from_name(std::string_view name);

// What a conversion reads characters as, by the name of its kind: a lookup
// kind's ASCII or Chinese name (pinyin, 拼音, wubi86 ...), or zhuyin (注音):
// pinyin written in zhuyin.
std::optional<ReadOptions> read_options_from_kind_name(std::string_view name);

// The zhuyin kind's ASCII and Chinese names.
inline constexpr std::string_view kZhuyinKey = "zhuyin";
inline constexpr std::string_view kZhuyinName = "注音";

// Every name of a list, separated by commas, for help and error texts.
std::string tone_style_names();
std::string output_format_names();

}  // namespace zivaro
