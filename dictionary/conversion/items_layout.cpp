#include "dictionary/conversion/items_layout.h"

#include <algorithm>

namespace zivaro {

namespace {

// Counted for each character: a space closing a kept run, and a reading and
// its space or an item.
std::size_t room_per_character(const StyledReadings& readings)
{
    return 2 + std::max(readings.room(), sizeof(ItemCache::Slot));
}

}  // namespace

void ItemsLayout::put(std::span<const ReadCharacter> characters, OutputBuffer& out)
{
    OutputBuffer::Cursor cursor(out, characters.size() * room_per_character(readings_));
    for (const ReadCharacter& character : characters) {
        if (character.character != U' ' && readings_.has(character.reading)) {
            close_kept_run(cursor);
            cursor.put_short(readings_.styled(character.reading));
            cursor.put(' ');
        } else {
            put_unread(character.character, cursor);
        }
    }
}

// Its item, but for the ASCII space, which only ends a kept run.
void ItemsLayout::put_unread(char32_t character, OutputBuffer::Cursor& out)
{
    if (character == U' ') {
        close_kept_run(out);
        return;
    }
    const ItemCache::Encoded item = items_.item(character);
    if (!item.kept) close_kept_run(out);
    out.put_counted(item.bytes, room_per_character(readings_) - 1);
    in_kept_run_ = item.kept;
}

void ItemsLayout::close_kept_run(OutputBuffer::Cursor& out)
{
    if (!in_kept_run_) return;
    in_kept_run_ = false;
    out.put(' ');
}

void ItemsLayout::line_end(std::string_view line_end, OutputBuffer& out)
{
    OutputBuffer::Cursor cursor(out, 1 + line_end.size());
    close_kept_run(cursor);
    cursor.put(line_end);
}

}  // namespace zivaro
