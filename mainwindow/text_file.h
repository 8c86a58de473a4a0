#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "dictionary/text_encoding.h"

namespace zivaro {

// A file's text and the encoding it came in, which a result saved from it keeps
// when it can.
struct OpenedText {
    QString text;
    TextEncoding encoding;
};

// The text of a file the user opens: UTF-8 or UTF-16 named by a byte-order
// mark, well-formed UTF-8, or else code page 936. Nothing when the file cannot
// be opened or read (a missing file, no permission, a directory), when it is
// no regular file (a device or a pipe could be read for ever), or when it is
// larger than `kLargestTextFile`; `problem` then says why, in the user's words.
std::optional<OpenedText> read_text_file(const QString& path, QString& problem);

// The largest file the window opens, some ten million Chinese characters: the
// input box would take minutes to lay out more, and the command-line tool
// converts texts of any size.
inline constexpr std::uintmax_t kLargestTextFile = std::uintmax_t{32} << 20;

}  // namespace zivaro
