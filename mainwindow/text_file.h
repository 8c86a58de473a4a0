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

// The text of a file the user opens, read by the decoding rule the
// command-line tool reads by. Nothing when the file cannot be opened or read
// (a missing file, no permission, a directory), when it is no regular file (a
// device or a pipe could be read for ever), when it is larger than
// `kLargestTextFile`, or when the rule refuses its bytes (no text, a character
// cut short or broken, GBK that goes on in UTF-8); `problem` then says why, in
// the user's words, naming the byte where the bytes went wrong.
std::optional<OpenedText> read_text_file(const QString& path, QString& problem);

// The largest file the window opens, some ten million Chinese characters: the
// input box would take minutes to lay out more, and the command-line tool
// converts texts of any size.
inline constexpr std::uintmax_t kLargestTextFile = std::uintmax_t{32} << 20;

}  // namespace zivaro
