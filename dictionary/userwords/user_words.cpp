#include "dictionary/userwords/user_words.h"

#include <algorithm>

#include "dictionary/dictionary.h"
#include "dictionary/tone_marks.h"
#include "dictionary/utf16.h"
#include "dictionary/utf8.h"
#include "dictionary/whole_file.h"

namespace zivaro {

namespace {

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool is_utf8(std::string_view bytes)
{
    for (std::size_t at = 0; at < bytes.size();) {
        const utf8::Sequence sequence = utf8::sequence_at(bytes, at);
        if (sequence.status != utf8::Status::Complete) return false;
        at += sequence.length;
    }
    return true;
}

std::size_t characters_in(std::u16string_view text)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); at += utf16::code_point_at(text, at).units) ++characters;
    return characters;
}

std::vector<std::string_view> split_at_spaces(std::string_view text)
{
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of(" \t");
        if (end != 0) parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return parts;
}

}  // namespace

std::optional<std::string> UserWords::add_line(std::string_view line, const PinyinData& data)
{
    if (!is_utf8(line)) return "not UTF-8 text";
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return "no tab between the word and its readings";
    const std::string_view word_bytes = trimmed(line.substr(0, tab));
    if (word_bytes.empty()) return "no word before the tab";
    std::u16string word = utf8::decode(word_bytes);
    if (word.find_first_of(u" \t") != std::u16string::npos) return "a word holds no spaces";
    const std::vector<std::string_view> syllables = split_at_spaces(trimmed(line.substr(tab + 1)));
    const std::size_t characters = characters_in(word);
    if (syllables.size() != characters) {
        return std::to_string(syllables.size()) + " readings for " + std::to_string(characters) +
               " characters; give one reading per character";
    }
    std::vector<ReadingId> readings;
    std::uint32_t capitals = 0;
    for (const std::string_view syllable : syllables) {
        const std::u16string decoded = utf8::decode(syllable);
        const ReadingId reading = data.reading_id(numbered_syllable(decoded));
        if (reading == PinyinData::kNoReading) return "\"" + std::string(syllable) + "\" is no pinyin syllable";
        if (readings.size() < 32 && begins_with_capital(decoded)) capitals |= std::uint32_t{1} << readings.size();
        readings.push_back(reading);
    }
    // Characters outside the BMP take two units and have no reading of their own.
    if (characters != word.size()) return "only characters of the Basic Multilingual Plane have readings";
    add_word(word, std::move(readings), capitals);
    return std::nullopt;
}

void UserWords::add_word(std::u16string_view text, std::vector<ReadingId> readings, std::uint32_t capitals)
{
    std::uint32_t& word = trie_.value_of(text);
    if (word != WordTrie::kNone) {
        words_[word] = {std::move(readings), capitals};
        return;
    }
    word = static_cast<std::uint32_t>(words_.size());
    first_units_.add(text.front());
    longest_ = std::max(longest_, text.size());
    words_.push_back({std::move(readings), capitals});
}

std::vector<UserWords::Problem> UserWords::add_text(std::string_view text, const PinyinData& data)
{
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark some editors write
    std::vector<Problem> problems;
    for (std::size_t number = 1; !text.empty(); ++number) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::string_view content = trimmed(line);
        if (content.empty() || content.starts_with('#')) continue;
        if (auto reason = add_line(line, data)) problems.push_back({number, std::move(*reason)});
    }
    return problems;
}

std::optional<std::string> UserWords::add_file(const std::filesystem::path& path, const PinyinData& data,
                                               std::vector<Problem>& problems)
{
    std::string bytes;
    if (auto failure = read_whole_file(path, bytes, kLargestFile)) return failure;
    // Saved as UTF-16, as some editors do, every line would be refused alike.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return "it is UTF-16 text, and a words file must be UTF-8 (save it as UTF-8)";
    }
    problems = add_text(bytes, data);
    return std::nullopt;
}

std::optional<std::string> UserWords::add_file(const std::filesystem::path& path, const Dictionary& dictionary,
                                               std::vector<Problem>& problems)
{
    return add_file(path, dictionary.pinyin_data(), problems);
}

}  // namespace zivaro
