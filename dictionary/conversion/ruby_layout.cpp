#include "dictionary/conversion/ruby_layout.h"

#include "dictionary/conversion/output_buffer.h"

namespace zivaro {

namespace {

// The characters HTML gives a meaning to, in text and in attribute values.
void put_escaped(OutputBuffer::Cursor& out, char32_t character)
{
    switch (character) {
    case U'&': out.put("&amp;"); return;
    case U'<': out.put("&lt;"); return;
    case U'>': out.put("&gt;"); return;
    case U'"': out.put("&quot;"); return;
    case U'\'': out.put("&#39;"); return;
    default: out.put_code_point(character);
    }
}

// A tag padded to be readable for a cursor's short copy, which writes it in
// one move.
struct ShortTag {
    char bytes[OutputBuffer::kShortCopy];
    std::size_t size;
    std::string_view view() const { return {bytes, size}; }
};
constexpr ShortTag kRubyOpen{"<ruby>", 6};
constexpr ShortTag kReadingOpen{"<rt>", 4};
constexpr ShortTag kClose{"</rt></ruby>", 12};

}  // namespace

void RubyLayout::put(std::span<const ReadCharacter> characters, OutputBuffer& out)
{
    // The tags, a character of at most four bytes and its reading, each tag
    // counted with the padding its short copy writes.
    OutputBuffer::Cursor cursor(out, characters.size() * (2 * OutputBuffer::kShortCopy + 4 + readings_.room()));
    for (const ReadCharacter& character : characters) {
        if (!readings_.has(character.reading)) {
            put_escaped(cursor, character.character);
            continue;
        }
        cursor.put_short(kRubyOpen.view());
        cursor.put_code_point(character.character);
        cursor.put_short(kReadingOpen.view());
        cursor.put_short(readings_.styled(character.reading));  // letters and tone marks only: nothing to escape
        cursor.put_short(kClose.view());
    }
}

}  // namespace zivaro
