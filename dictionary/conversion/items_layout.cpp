#include "dictionary/conversion/items_layout.h"

namespace zivaro {

void ItemsLayout::close_kept_run(std::string& out)
{
    if (!in_kept_run_) return;
    in_kept_run_ = false;
    out.push_back(' ');
}

void ItemsLayout::put(std::span<const ReadCharacter> characters, std::string& out)
{
    for (const ReadCharacter& character : characters) put_character(character, out);
}

void ItemsLayout::put_character(const ReadCharacter& character, std::string& out)
{
    const std::string_view styled = readings_.styled(character.reading);
    if (character.character == U' ') {
        close_kept_run(out);
        return;
    }
    if (!styled.empty()) {
        close_kept_run(out);
        out += styled;
        out.push_back(' ');
        return;
    }
    const ItemCache::Encoded item = items_.item(character.character);
    if (!item.kept) close_kept_run(out);
    out += item.bytes;
    in_kept_run_ = item.kept;
}

void ItemsLayout::line_end(std::string_view line_end, std::string& out)
{
    close_kept_run(out);
    out += line_end;
}

}  // namespace zivaro
