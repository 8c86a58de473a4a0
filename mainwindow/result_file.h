#pragma once

#include <QString>
#include <optional>
#include <string>

#include "dictionary/text_encoding.h"

namespace zivaro {

// A batch result as the bytes of the file it is saved in.
struct ResultFile {
    std::string bytes;
    TextEncoding encoding;  // what the bytes are in
    // The first character GBK cannot hold, when it made a text asked for in
    // GBK go out in UTF-8 instead: nothing of the result is ever dropped.
    std::optional<char32_t> not_in_gbk;
};

// `result` in `wanted` (UTF-8 or GBK; UTF-16 is written as UTF-8, the
// desktop's own encoding). With `title`, the result is HTML ruby and becomes a
// whole page of that title that a browser shows line by line; a character GBK
// cannot hold is then written as a character reference, so the page stays in
// GBK.
ResultFile result_file(const QString& result, TextEncoding wanted, const std::optional<QString>& title);

}  // namespace zivaro
