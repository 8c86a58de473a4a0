#pragma once

#include "dictionary/conversion/form_layout.h"

namespace zivaro {

// HTML ruby: each character with a reading in a <ruby> of its own, the
// reading in <rt>; every other character kept, escaped for HTML.
class RubyLayout : public FormLayout {
public:
    void put(const ReadCharacter& character, std::string& out) override;
    void line_end(std::string_view line_end, std::string& out) override { out += line_end; }
};

}  // namespace zivaro
