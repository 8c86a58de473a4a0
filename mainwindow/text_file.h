#pragma once

#include <QString>
#include <optional>

namespace zivaro {

// The text of a file the user opens: UTF-8 or UTF-16 named by a byte-order
// mark, well-formed UTF-8, or else code page 936. Nothing when the name is
// empty or the file cannot be opened or read (a missing file, no permission,
// a directory).
std::optional<QString> read_text_file(const QString& path);

}  // namespace zivaro
