#include "dictionary/dictionary_text.h"

#include "dictionary/cp936.h"
#include "dictionary/whole_file.h"

namespace zivaro {

std::u16string dictionary_text_from_bytes(std::string_view bytes, RecordClosing closing)
{
    if (bytes.empty()) return {};
    std::u16string text(1, kRecordSeparator);
    cp936::decode_append(bytes, text);
    // Line breaks become separators in place: the text only ever shrinks.
    std::size_t out = 1;
    for (std::size_t in = 1; in < text.size(); ++in) {
        const char16_t c = text[in];
        if (c == u'\r' && in + 1 < text.size() && text[in + 1] == u'\n') {
            text[out++] = kRecordSeparator;
            ++in;
        } else {
            text[out++] = c == u'\n' ? kRecordSeparator : c;
        }
    }
    text.resize(out);
    // A last line without its line break is still a record.
    if (text.back() != kRecordSeparator || closing == RecordClosing::ExtraSeparator) text.push_back(kRecordSeparator);
    return text;
}

std::optional<std::string> read_dictionary_file(const std::filesystem::path& path, std::string& bytes)
{
    auto problem = read_whole_file(path, bytes, kLargestDictionaryFile);
    if (!problem && bytes.empty()) problem = "it is empty";
    if (problem) bytes.clear();
    return problem;
}

std::optional<std::string> read_dictionary_text(const std::filesystem::path& path, RecordClosing closing,
                                                std::u16string& text)
{
    std::string bytes;
    const auto problem = read_dictionary_file(path, bytes);
    text = dictionary_text_from_bytes(bytes, closing);
    return problem;
}

}  // namespace zivaro
