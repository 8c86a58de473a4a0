#include "cli/help_wrapping.h"

#include <vector>

#include "dictionary/utf8.h"

namespace zivaro::cli {
namespace {

bool is_wide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Where the wrapped part of a line starts: after the name column of an entry
// (two or more blanks after the first text), else after the leading blanks.
std::size_t text_start(std::string_view line)
{
    const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
    const std::size_t gap = line.find("  ", indent);
    if (gap == std::string_view::npos) return indent;
    const std::size_t description = line.find_first_not_of(' ', gap);
    return description == std::string_view::npos ? indent : description;
}

std::vector<std::string_view> words_of(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while ((pos = text.find_first_not_of(' ', pos)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        words.push_back(text.substr(pos, end - pos));
        pos = end;
    }
    return words;
}

void wrap_line(std::string_view line, std::size_t columns, std::string& out)
{
    const std::size_t start = text_start(line);
    const std::string_view head = line.substr(0, start);
    const std::string indent(display_columns(head), ' ');
    std::string current(head);
    std::size_t width = display_columns(head);
    bool line_has_words = false;
    for (const std::string_view word : words_of(line.substr(start))) {
        const std::size_t word_width = display_columns(word);
        if (line_has_words && width + 1 + word_width > columns) {
            out += current + '\n';
            current = indent;
            width = indent.size();
            line_has_words = false;
        }
        if (line_has_words) {
            current += ' ';
            ++width;
        }
        current += word;
        width += word_width;
        line_has_words = true;
    }
    out += current + '\n';
}

}  // namespace

std::size_t display_columns(std::string_view text)
{
    std::size_t columns = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const utf8::Sequence sequence = utf8::sequence_at(text, pos);
        if (sequence.status != utf8::Status::Complete) {
            ++columns;
            ++pos;
            continue;
        }
        columns += is_wide(sequence.value) ? 2 : 1;
        pos += sequence.length;
    }
    return columns;
}

std::string wrap_help(std::string_view text, std::size_t columns)
{
    std::string out;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        if (display_columns(line) <= columns) {
            out += std::string(line) + '\n';
        } else {
            wrap_line(line, columns, out);
        }
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return out;
}

}  // namespace zivaro::cli
