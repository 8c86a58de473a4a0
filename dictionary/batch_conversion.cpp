#include "dictionary/batch_conversion.h"

#include <optional>
#include <vector>

#include "dictionary/cp936.h"
#include "dictionary/utf16.h"
#include "dictionary/word_pinyin_converter.h"

namespace zivaro {

namespace {
constexpr std::u16string_view kNotLookedUp = u"###";
constexpr std::u16string_view kLineBreak = u"\r\n";
}  // namespace

BatchConverter::BatchConverter(const Dictionary& dictionary, LookupKind kind) : dictionary_(dictionary), kind_(kind) {}

const std::u16string& BatchConverter::item(char32_t c)
{
    const auto [slot, is_new] = items_.try_emplace(c);
    if (!is_new) return slot->second;
    if (!is_two_byte_gbk(c)) {
        slot->second = kNotLookedUp;
        return slot->second;
    }
    // Two-byte characters are all in the BMP: one code unit each.
    const char16_t unit = static_cast<char16_t>(c);
    const auto ranked = dictionary_.pinyin_data().ranked_readings(unit);
    if (kind_ == LookupKind::Pinyin && !ranked.empty()) {
        // The first item of the lookup's answer, without making the rest of it.
        slot->second = marked(ranked.front());
    } else {
        const std::u16string answer = dictionary_.look_up(kind_, std::u16string_view(&unit, 1));
        slot->second = answer.substr(0, answer.find(u' '));
    }
    return slot->second;
}

const std::u16string& BatchConverter::marked(PinyinData::ReadingId reading)
{
    if (marked_.empty()) marked_.resize(dictionary_.pinyin_data().reading_count());
    std::u16string& known = marked_.at(reading);
    if (known.empty()) known = marked_reading(dictionary_.pinyin_data(), reading);
    return known;
}

void BatchConverter::append_line(std::u16string_view line, std::u16string& out)
{
    for (std::size_t i = 0; i < line.size();) {
        const auto [c, units] = utf16::code_point_at(line, i);
        i += units;
        if (c == u' ') continue;
        out += item(c);
        out.push_back(u' ');
    }
}

namespace {

// Lines converted by words: a character the words give a reading takes it,
// tone-marked; any other takes its item as a character alone.
class WordLineConverter {
public:
    WordLineConverter(const Dictionary& dictionary, BatchConverter& items)
        : words_(dictionary.pinyin_data()), items_(items)
    {}

    void append_line(std::u16string_view line, std::u16string& out)
    {
        words_.feed(line);
        words_.end_line();
        const std::u16string_view units = words_.settled_units();
        std::size_t from = 0;
        for (const auto& [position, reading] : words_.decided()) {
            items_.append_line(units.substr(from, position - from), out);
            out += items_.marked(reading);
            out.push_back(u' ');
            from = position + 1;
        }
        items_.append_line(units.substr(from), out);
        words_.clear_settled();
    }

private:
    WordPinyinConverter words_;
    BatchConverter& items_;
};

}  // namespace

std::u16string convert_text(const Dictionary& dictionary, LookupKind kind, std::u16string_view text,
                            PinyinSegmentation segmentation)
{
    BatchConverter items(dictionary, kind);
    std::optional<WordLineConverter> words;
    if (kind == LookupKind::Pinyin && segmentation == PinyinSegmentation::ByWords &&
        !dictionary.pinyin_data().empty()) {
        words.emplace(dictionary, items);
    }
    std::u16string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(kLineBreak, start);
        const std::u16string_view line = text.substr(start, end == std::u16string_view::npos ? end : end - start);
        if (words) {
            words->append_line(line, out);
        } else {
            items.append_line(line, out);
        }
        out += kLineBreak;
        if (end == std::u16string_view::npos) break;
        start = end + kLineBreak.size();
    }
    // A text without any line break counts as one line followed by an empty one.
    if (text.find(kLineBreak) == std::u16string_view::npos) out += kLineBreak;
    return out;
}

}  // namespace zivaro
