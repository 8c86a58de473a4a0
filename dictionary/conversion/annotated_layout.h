#pragma once

#include "dictionary/conversion/form_layout.h"
#include "dictionary/conversion/styled_readings.h"

namespace zivaro {

// The text as it is, each character with a reading followed by it in
// parentheses: 中(zhōng)国(guó).
class AnnotatedLayout : public FormLayout {
public:
    explicit AnnotatedLayout(const StyledReadings& readings) : readings_(readings) {}

    void put(std::span<const ReadCharacter> characters, OutputBuffer& out) override;
    void line_end(std::string_view line_end, OutputBuffer& out) override { out.append(line_end); }

private:
    const StyledReadings& readings_;
};

}  // namespace zivaro
