#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "dictionary/conversion/conversion_options.h"

namespace zivaro {

// The forms the batch panel converts into, as the forms menu sets them (the
// kind is the button's), kept between runs in this file of the settings folder
// as "name=value" lines.
inline constexpr char kBatchFormsFileName[] = "batch-forms.conf";

// Empty when there is no settings folder: the choice then lasts one run.
std::filesystem::path batch_forms_file(const std::filesystem::path& settings_folder);

// The forms a file holds. A missing or unreadable file, and every line or
// value it does not know, leave the default in place, so that a file written
// by another version never stops the window; forms that do not go together
// keep the default format and tones.
ConversionOptions read_batch_forms(const std::filesystem::path& file);

// The file's text for `forms`.
std::string batch_forms_text(const ConversionOptions& forms);

// Writes `forms` to `file` as a settings file; answers why it could not.
std::optional<std::string> save_batch_forms(const std::filesystem::path& file, const ConversionOptions& forms);

}  // namespace zivaro
