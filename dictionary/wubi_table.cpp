#include "dictionary/wubi_table.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "dictionary/dictionary_text.h"
#include "dictionary/first_character.h"

namespace zivaro {

WubiTable::WubiTable(std::u16string text) : text_(std::move(text)) {}

std::vector<std::u16string> WubiTable::codes(std::u16string_view text) const
{
    std::vector<std::u16string> codes;
    const std::u16string_view records = text_.text();
    // The codes follow the searched text itself, so a text of several
    // characters never yields a rest of negative length.
    for (auto at = text_.find(text); at; at = text_.find(text, *at + 1)) {
        const std::size_t rest_start = *at + text.size();
        const auto record_end = text_.first_from(kRecordSeparator, rest_start);
        if (!record_end) break;
        const std::u16string_view rest = records.substr(rest_start, *record_end - rest_start);
        for (std::size_t from = 0; from < rest.size();) {
            std::size_t space = rest.find(u' ', from);
            if (space == std::u16string_view::npos) space = rest.size();
            const std::u16string_view code = rest.substr(from, space - from);
            if (!code.empty() && std::find(codes.begin(), codes.end(), code) == codes.end()) codes.emplace_back(code);
            from = space + 1;
        }
    }
    return codes;
}

std::vector<std::u16string> WubiTable::characters() const
{
    std::vector<std::u16string> characters;
    std::unordered_set<std::u16string_view> seen;
    const std::u16string_view records = text_.text();
    for (std::size_t start = 0; start < records.size();) {
        std::size_t end = records.find(kRecordSeparator, start);
        if (end == std::u16string_view::npos) end = records.size();
        const std::u16string_view character = first_character(records.substr(start, end - start));
        if (!character.empty() && seen.insert(character).second) characters.emplace_back(character);
        start = end + 1;
    }
    return characters;
}

}  // namespace zivaro
