#pragma once

#include <string>
#include <string_view>

#include "dictionary/indexed_text.h"

namespace zivaro {

// A Wubi dictionary: records of a character and its codes ("中 k kh khk").
class WubiTable {
public:
    WubiTable() = default;
    explicit WubiTable(std::u16string text);

    // Every record in which `text` stands gives the codes after it up to the
    // end of the record; each distinct code is answered once, followed by one
    // space; 暂缺 when there is none.
    std::u16string codes_answer(std::u16string_view text) const;

private:
    IndexedText text_;
};

}  // namespace zivaro
