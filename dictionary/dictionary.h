#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/indexed_text.h"
#include "dictionary/lookup_kind.h"

namespace zivaro {

// The special answers of a lookup.
inline constexpr std::u16string_view kNotChinese = u"不是汉字";  // not a two-byte GBK character
inline constexpr std::u16string_view kMissing = u"暂缺";         // the dictionary holds nothing

// The dictionary files, relative to the program folder.
inline constexpr std::string_view kDataFolder = "img";
inline constexpr std::string_view kWubi86File = "1.jpg";
inline constexpr std::string_view kWubi98File = "2.jpg";
inline constexpr std::string_view kPinyinFile = "3.jpg";

// The three dictionary texts, each one string with "^" for every line break of
// its file and in front ("^L1^L2^"), the pinyin text also closed by one more "^",
// plus an index of each. Loaded once, never changed afterwards.
class Dictionary {
public:
    Dictionary() = default;  // holds nothing: every lookup answers 暂缺
    Dictionary(std::u16string wubi86, std::u16string wubi98, std::u16string pinyin);

    // Loads "img/1.jpg", "img/2.jpg" and "img/3.jpg" from the program folder.
    static Dictionary load_from_program_folder(const std::filesystem::path& program_folder);

    // Loads 1.jpg, 2.jpg and 3.jpg from `data_folder`. A file that is missing,
    // unreadable or empty leaves its text empty; its path is added to `missing`.
    static Dictionary load_from(const std::filesystem::path& data_folder,
                                std::vector<std::filesystem::path>* missing = nullptr);

    const IndexedText& wubi86_text() const { return wubi86_; }
    const IndexedText& wubi98_text() const { return wubi98_; }
    const IndexedText& pinyin_text() const { return pinyin_; }

    // The display answer for the first character of `text`: the tone-marked
    // readings each followed by two spaces, the distinct Wubi codes each followed
    // by one space, or the four-digit quwei code; "" for an empty `text` or an
    // unknown kind, 不是汉字 or 暂缺 as the special answers say. `text` of more than
    // one character is searched as one unit.
    std::u16string look_up(std::u16string_view kind_name, std::u16string_view text) const;
    std::u16string look_up(LookupKind kind, std::u16string_view text) const;

private:
    std::u16string pinyin_answer(std::u16string_view text) const;
    static std::u16string wubi_answer(const IndexedText& table, std::u16string_view text);

    IndexedText wubi86_;
    IndexedText wubi98_;
    IndexedText pinyin_;
};

// How the bytes of a dictionary file become its text: decoded from code page
// 936, every line break turned into "^", a "^" put in front; a pinyin text also
// gets a closing "^". A last line without a line break still ends in "^", and a
// lone LF counts as a line break as CR LF does; a lone CR stays text. An empty
// file gives an empty text.
enum class DictionaryForm { Wubi, Pinyin };
std::u16string dictionary_text_from_bytes(std::string_view bytes, DictionaryForm form);

// Reads a whole regular file of at most `largest` bytes into `bytes`. On
// failure answers why, in the system's words ("No such file or directory",
// "Is a directory", "File too large"); devices and pipes are refused, since
// reading one might never end.
std::optional<std::string> read_whole_file(const std::filesystem::path& path, std::string& bytes,
                                           std::uintmax_t largest = std::numeric_limits<std::uintmax_t>::max());

// True when `c` is a character the lookup answers for: one that code page 936
// encodes in two bytes (U+0000 and everything outside the BMP are not).
bool is_two_byte_gbk(char32_t c);

}  // namespace zivaro
