#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zivaro {

// A dictionary text is its file decoded from code page 936 into one string of
// records: "^" for every line break and one in front ("^L1^L2^"). Only the
// dictionary's own tables read this form.
inline constexpr char16_t kRecordSeparator = u'^';

// The pinyin text is also closed by one more "^".
enum class RecordClosing { Plain, ExtraSeparator };

// The text of a file's bytes. A last line without a line break still ends in
// "^", and a lone LF counts as a line break as CR LF does; a lone CR stays
// text. An empty file gives an empty text.
std::u16string dictionary_text_from_bytes(std::string_view bytes, RecordClosing closing);

// Far more than a table of every GBK character could take; a larger file is
// not a dictionary and is refused unread, before it can fill the memory.
inline constexpr std::uintmax_t kLargestDictionaryFile = std::uintmax_t{128} << 20;

// Reads a dictionary file's bytes. On failure, or when the file is empty or
// larger than kLargestDictionaryFile, answers why and leaves `bytes` empty.
std::optional<std::string> read_dictionary_file(const std::filesystem::path& path, std::string& bytes);

// Reads a dictionary file into `text`. On failure, or when the file is empty
// or larger than kLargestDictionaryFile, answers why and leaves `text` empty.
std::optional<std::string> read_dictionary_text(const std::filesystem::path& path, RecordClosing closing,
                                                std::u16string& text);

}  // namespace zivaro
