#pragma once

#include "dictionary/conversion/form_layout.h"
#include "dictionary/conversion/styled_readings.h"

namespace zivaro {

// HTML ruby: each character with a reading in a <ruby> of its own, the
// reading in <rt>; every other character kept, escaped for HTML.
class RubyLayout : public FormLayout {
public:
    explicit RubyLayout(const StyledReadings& readings) : readings_(readings) {}

    void put(std::span<const ReadCharacter> characters, OutputBuffer& out) override;
    void line_end(std::string_view line_end, OutputBuffer& out) override { out.append(line_end); }

private:
    const StyledReadings& readings_;
};

}  // namespace zivaro
