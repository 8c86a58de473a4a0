#pragma once

#include "dictionary/conversion/form_layout.h"

namespace zivaro {

// The text as it is, each character with a reading followed by it in
// parentheses: 中(zhōng)国(guó).
class AnnotatedLayout : public FormLayout {
public:
    void put(const ReadCharacter& character, std::string& out) override;
    void line_end(std::string_view line_end, std::string& out) override { out += line_end; }
};

}  // namespace zivaro
