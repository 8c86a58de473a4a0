/*
 * Builds the fixed HTML that goes before and after a page form's output. The title is escaped; the
 * charset is written as given.
 */
#include "dictionary/conversion/page_frame.h"

namespace zivaro {

namespace {

// Replaces the five characters HTML gives a meaning to. The reserve fits text needing no escapes,
// and the string grows for each entity.
std::string escaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

std::string page_head(std::string_view title, std::string_view charset)
{
    return "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"" + std::string(charset) +
           "\">\n<title>" + escaped(title) +
           "</title>\n<style>body { white-space: pre-wrap; font-size: 1.4em; line-height: 2.2; }</style>\n"
           "</head>\n<body>";
}

std::string_view page_tail()
{
    return "</body>\n</html>\n";
}

}  // namespace zivaro
