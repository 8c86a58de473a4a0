#pragma once

#include "dictionary/conversion/form_layout.h"
#include "dictionary/conversion/item_cache.h"

namespace zivaro {

// Items as the converter writes them, for readings a form decided (sandhi,
// names): a reading and a space per character, the items of the others as
// the item cache has them, runs of kept characters joined, ASCII spaces dropped.
class ItemsLayout : public FormLayout {
public:
    explicit ItemsLayout(ItemCache& items) : items_(items) {}

    void put(const ReadCharacter& character, std::string& out) override;
    void line_end(std::string_view line_end, std::string& out) override;

private:
    void close_kept_run(std::string& out);

    ItemCache& items_;
    bool in_kept_run_ = false;
};

}  // namespace zivaro
