#pragma once

#include <QString>
#include <functional>

#include "dictionary/conversion/conversion_options.h"
#include "dictionary/dictionary.h"

namespace zivaro {

// The batch panel's conversion. Its areas hold lines apart by LF (Qt makes a
// line break of every CR it is given). Each input line gives one line of
// items, every line of the output ends in LF, and an input without any line
// break gives one more, empty line: the rule the panel has always shown.
// Pinyin goes by words when the options ask for it and the dictionary has a
// phrase table.
QString convert_batch_text(const Dictionary& dictionary, const ConversionOptions& options, const QString& input);

// The same conversion handed to `take_piece` piece by piece as it goes, in
// order; the pieces joined are the text above.
void convert_batch_text(const Dictionary& dictionary, const ConversionOptions& options, const QString& input,
                        const std::function<void(QString)>& take_piece);

}  // namespace zivaro
