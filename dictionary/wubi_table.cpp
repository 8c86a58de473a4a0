#include "dictionary/wubi_table.h"

#include <algorithm>
#include <vector>

#include "dictionary/dictionary_text.h"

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

}  // namespace zivaro
