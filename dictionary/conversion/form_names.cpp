/*
 * Turns conversion options into their names and back. Tone styles use a local table of value and
 * name pairs, searched linearly in either direction. Output formats use the names of the output
 * forms themselves. Kind names try zhuyin first, then a lookup kind's ASCII key, then its Chinese
 * name.
 */
#include "dictionary/conversion/form_names.h"

#include <algorithm>
#include <array>
#include <utility>

#include "dictionary/conversion/output_forms.h"
#include "dictionary/utf8.h"

namespace zivaro {

namespace {

constexpr std::array<std::pair<ToneStyle, std::string_view>, 3> kToneStyles{{
    {ToneStyle::Marks, "marks"},
    {ToneStyle::Numbers, "numbers"},
    {ToneStyle::None, "none"},
}};

template <class Value, std::size_t N>
std::string_view name_of(const std::array<std::pair<Value, std::string_view>, N>& names, Value value)
{
    // An unlisted value gives an empty name.
    const auto found = std::ranges::find(names, value, &std::pair<Value, std::string_view>::first);
    return found == names.end() ? std::string_view() : found->second;
}

template <class Value, std::size_t N>
std::optional<Value> value_of(const std::array<std::pair<Value, std::string_view>, N>& names, std::string_view name)
{
    // Names match exactly, case included; an unknown one gives nullopt.
    const auto found = std::ranges::find(names, name, &std::pair<Value, std::string_view>::second);
    if (found == names.end()) return std::nullopt;
    return found->first;
}

template <class Value, std::size_t N>
std::string joined_names(const std::array<std::pair<Value, std::string_view>, N>& names)
{
    std::string joined;
    // A comma only goes between names: "marks, numbers, none".
    for (const auto& [value, name] : names) joined += (joined.empty() ? "" : ", ") + std::string(name);
    return joined;
}

}  // namespace

std::string_view tone_style_name(ToneStyle tones)
{
    return name_of(kToneStyles, tones);
}

std::optional<ToneStyle> tone_style_from_name(std::string_view name)
{
    return value_of(kToneStyles, name);
}

std::string_view output_format_name(OutputFormat format)
{
    return output_form(format).name;
}

std::optional<OutputFormat> output_format_from_name(std::string_view name)
{
    const auto forms = output_forms();
    const auto found = std::ranges::find(forms, name, &OutputForm::name);
    if (found == forms.end()) return std::nullopt;
    return found->format;
}

std::optional<ReadOptions> read_options_from_kind_name(std::string_view name)
{
    // Zhuyin is no lookup kind of its own: it reads pinyin, written in the zhuyin script.
    if (name == kZhuyinKey || name == kZhuyinName) {
        return ReadOptions{.kind = LookupKind::Pinyin, .script = ReadingScript::Zhuyin};
    }
    auto kind = lookup_kind_from_key(name);
    // The Chinese names are compared as UTF-16, so the UTF-8 name is decoded first.
    if (!kind) kind = lookup_kind_from_name(utf8::decode(name));
    if (!kind) return std::nullopt;
    return ReadOptions{.kind = *kind};
}

std::string tone_style_names()
{
    return joined_names(kToneStyles);
}

std::string output_format_names()
{
    std::string joined;
    // The names are joined like joined_names, in the order output_forms() gives.
    for (const OutputForm& form : output_forms()) joined += (joined.empty() ? "" : ", ") + std::string(form.name);
    return joined;
}

}  // namespace zivaro
