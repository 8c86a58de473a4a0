#include "dictionary/conversion/annotated_layout.h"

#include "dictionary/conversion/output_buffer.h"

namespace zivaro {

void AnnotatedLayout::put(std::span<const ReadCharacter> characters, OutputBuffer& out)
{
    // A character of at most four bytes, its reading and the parentheses.
    OutputBuffer::Cursor cursor(out, characters.size() * (6 + readings_.room()));
    for (const ReadCharacter& character : characters) {
        cursor.put_code_point(character.character);
        if (!readings_.has(character.reading)) continue;
        cursor.put('(');
        cursor.put_short(readings_.styled(character.reading));
        cursor.put(')');
    }
}

}  // namespace zivaro
