#pragma once

#include "dictionary/conversion/form_layout.h"
#include "dictionary/conversion/item_cache.h"
#include "dictionary/conversion/output_buffer.h"
#include "dictionary/conversion/styled_readings.h"

namespace zivaro {

// Items as the converter writes them, for readings a form decided (sandhi,
// names): a reading and a space per character, the items of the others as
// the item cache has them, runs of kept characters joined, ASCII spaces dropped.
class ItemsLayout : public FormLayout {
public:
    ItemsLayout(ItemCache& items, const StyledReadings& readings) : items_(items), readings_(readings) {}

    void put(std::span<const ReadCharacter> characters, OutputBuffer& out) override;
    void line_end(std::string_view line_end, OutputBuffer& out) override;

private:
    void put_unread(char32_t character, OutputBuffer::Cursor& out);
    void close_kept_run(OutputBuffer::Cursor& out);

    ItemCache& items_;
    const StyledReadings& readings_;
    bool in_kept_run_ = false;
};

}  // namespace zivaro
