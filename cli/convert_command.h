#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/exit_status.h"
#include "dictionary/conversion/conversion_options.h"
#include "dictionary/dictionary.h"
#include "dictionary/lookup_kind.h"
#include "dictionary/text_encoding.h"

namespace zivaro::cli {

enum class OutputEncoding { Utf8, Gbk };

struct ConvertOptions {
    ConversionOptions conversion;
    std::optional<TextEncoding> from_encoding;  // detected per input when not given
    OutputEncoding to_encoding = OutputEncoding::Utf8;
    std::vector<std::string> files;  // none, or "-": standard input
};

// Converts each input in turn to `out`, streaming, one output line per input
// line. Every named file is checked before anything is written.
ExitStatus run_convert(const Dictionary& dictionary, const ConvertOptions& options, std::istream& standard_input,
                       std::ostream& out, std::ostream& err);

}  // namespace zivaro::cli
