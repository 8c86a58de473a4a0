#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dictionary/indexed_text.h"

namespace zivaro {

// A Wubi dictionary: records of a character and its codes ("中 k kh khk").
class WubiTable {
public:
    WubiTable() = default;
    explicit WubiTable(std::u16string text);

    // Every record in which `text` stands gives the codes after it up to the
    // end of the record; each distinct code is answered once, in the order
    // met; none when no record holds the text.
    std::vector<std::u16string> codes(std::u16string_view text) const;

    // The character each record begins with, each once, in the table's order.
    std::vector<std::u16string> characters() const;

private:
    IndexedText text_;
};

}  // namespace zivaro
