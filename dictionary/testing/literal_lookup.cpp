#include "dictionary/testing/literal_lookup.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "dictionary/cp936.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/dictionary_text.h"
#include "dictionary/han_character.h"
#include "dictionary/utf16.h"
#include "dictionary/utf8.h"

namespace zivaro::literal {

namespace {

const std::u16string kNumericForms =
    u"ai1,ai2,ai3,ai4,ai5,an1,an2,an3,an4,an5,ang1,ang2,ang3,ang4,ang5,ao1,ao2,ao3,ao4,ao5,"
    u"ong1,ong2,ong3,ong4,ong5,ou1,ou2,ou3,ou4,ou5,ei1,ei2,ei3,ei4,ei5,en1,en2,en3,en4,en5,"
    u"eng1,eng2,eng3,eng4,eng5,er1,er2,er3,er4,er5,ie1,ie2,ie3,ie4,ie5,iu1,iu2,iu3,iu4,iu5,"
    u"in1,in2,in3,in4,in5,ing1,ing2,ing3,ing4,ing5,un1,un2,un3,un4,un5,"
    u"ve1,ve2,ve3,ve4,ve5,üe1,üe2,üe3,üe4,üe5,"
    u"a1,a2,a3,a4,a5,o1,o2,o3,o4,o5,e1,e2,e3,e4,e5,i1,i2,i3,i4,i5,u1,u2,u3,u4,u5,"
    u"v1,v2,v3,v4,v5,ü1,ü2,ü3,ü4,ü5,";
const std::u16string kMarkedForms = u"āi,ái,ǎi,ài,ai,ān,án,ǎn,àn,an,āng,áng,ǎng,àng,ang,āo,áo,ǎo,ào,ao,"
                                    u"ōng,óng,ǒng,òng,ong,ōu,óu,ǒu,òu,ou,ēi,éi,ěi,èi,ei,ēn,én,ěn,èn,en,"
                                    u"ēng,éng,ěng,èng,eng,ēr,ér,ěr,èr,er,iē,ié,iě,iè,ie,iū,iú,iǔ,iù,iu,"
                                    u"īn,ín,ǐn,ìn,in,īng,íng,ǐng,ìng,ing,ūn,ún,ǔn,ùn,un,"
                                    u"üē,üé,üě,üè,üe,üē,üé,üě,üè,üe,"
                                    u"ā,á,ǎ,à,a,ō,ó,ǒ,ò,o,ē,é,ě,è,e,ī,í,ǐ,ì,i,ū,ú,ǔ,ù,u,"
                                    u"ǖ,ǘ,ǚ,ǜ,ü,ǖ,ǘ,ǚ,ǜ,ü,";

std::vector<std::u16string> split(const std::u16string& s, char16_t separator)
{
    std::vector<std::u16string> pieces;
    std::size_t start = 0;
    for (std::size_t at; (at = s.find(separator, start)) != std::u16string::npos; start = at + 1) {
        pieces.push_back(s.substr(start, at - start));
    }
    pieces.push_back(s.substr(start));
    return pieces;
}

void replace_all(std::u16string& text, const std::u16string& from, const std::u16string& to)
{
    for (std::size_t at = text.find(from); at != std::u16string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::u16string two_digits(int n)
{
    std::u16string s = n < 10 ? u"0" : u"";
    for (char c : std::to_string(n)) s.push_back(static_cast<char16_t>(c));
    return s;
}

std::u16string pinyin_answer(const std::u16string& pinyin, std::u16string_view text)
{
    std::u16string answer;
    for (std::size_t at = pinyin.find(text); at != std::u16string::npos; at = pinyin.find(text, at + 1)) {
        if (at == 0) break;
        const std::size_t caret = pinyin.rfind(u'^', at - 1);
        if (caret == std::u16string::npos) break;
        const std::u16string line_start = pinyin.substr(caret + 1, at + text.size() - caret - 1);
        const std::size_t equals = line_start.find(u'=');
        if (equals == std::u16string::npos) continue;
        answer += mark_tones(line_start.substr(0, equals)) + u"  ";
    }
    return answer.empty() ? u"暂缺" : answer;
}

std::u16string wubi_answer(const std::u16string& table, std::u16string_view text)
{
    std::vector<std::u16string> codes;
    for (std::size_t at = table.find(text); at != std::u16string::npos; at = table.find(text, at + 1)) {
        const std::size_t rest_start = at + text.size();
        const std::size_t end = table.find(u'^', rest_start);
        if (end == std::u16string::npos) break;
        for (const auto& code : split(table.substr(rest_start, end - rest_start), u' ')) {
            if (!code.empty() && std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
        }
    }
    if (codes.empty()) return u"暂缺";
    std::u16string answer;
    for (const auto& code : codes) answer += code + u" ";
    return answer;
}

// A Han character beyond code page 936: its values from the plain tables,
// readings each and two spaces, codes each and one space.
std::u16string beyond_gbk_answer(const DictionaryTexts& texts, std::u16string_view kind_name,
                                 std::u16string_view text)
{
    const auto table = texts.beyond_gbk.find(std::u16string(kind_name));
    const utf16::CodePoint first = utf16::code_point_at(text, 0);
    if (table == texts.beyond_gbk.end() || first.units != text.size() || !table->second.contains(first.value)) {
        return u"暂缺";
    }
    std::u16string answer;
    for (const std::string& value : table->second.at(first.value)) {
        const std::u16string wide(value.begin(), value.end());
        answer += kind_name == u"拼音" ? mark_tones(wide) + u"  " : wide + u" ";
    }
    return answer;
}

}  // namespace

std::u16string mark_tones(std::u16string_view numbered_pinyin)
{
    std::u16string text(numbered_pinyin);
    const auto numeric = split(kNumericForms, u',');
    const auto marked = split(kMarkedForms, u',');
    for (std::size_t k = 0; k < numeric.size(); ++k) {
        if (!numeric[k].empty() && !marked[k].empty()) replace_all(text, numeric[k], marked[k]);
    }
    return text;
}

std::u16string marked(const std::string& reading)
{
    return mark_tones(std::u16string(reading.begin(), reading.end()));
}

// The compiled data's answer: a character's readings each and two spaces, or
// a word's syllables apart by one space and then two; empty when it has none.
std::u16string pinyin_data_answer(const DictionaryTexts& texts, std::u16string_view text)
{
    std::u16string answer;
    if (text.size() == 1 && texts.ranked.contains(text[0])) {
        for (const std::string& reading : texts.ranked.at(text[0])) answer += marked(reading) + u"  ";
    } else if (text.size() > 1 && texts.words.contains(std::u16string(text))) {
        for (const std::string& reading : texts.words.at(std::u16string(text))) {
            answer += (answer.empty() ? u"" : u" ") + marked(reading);
        }
        if (!answer.empty()) answer += u"  ";
    }
    return answer;
}

// The answer of the code page 936 tables and the compiled pinyin data.
std::u16string table_answer(const DictionaryTexts& texts, std::u16string_view kind_name, std::u16string_view text)
{
    if (kind_name == u"拼音" && texts.has_pinyin_data) {
        const std::u16string answer = pinyin_data_answer(texts, text);
        if (!answer.empty()) return answer;
    }
    if (kind_name == u"拼音") return pinyin_answer(texts.pinyin, text);
    if (kind_name == u"86五笔") return wubi_answer(texts.wubi86, text);
    if (kind_name == u"98五笔") return wubi_answer(texts.wubi98, text);
    if (kind_name == u"区位") return u"暂缺";
    return u"";
}

std::u16string look_up(const DictionaryTexts& texts, std::u16string_view kind_name, std::u16string_view text)
{
    if (text.empty()) return u"";
    const char32_t character = utf16::code_point_at(text, 0).value;
    const cp936::Encoded first = cp936::encode(character);
    const bool in_gb2312 = first.size == 2 && first.bytes[0] >= 0xA1 && first.bytes[1] >= 0xA1;
    if (kind_name == u"区位" && in_gb2312) return two_digits(first.bytes[0] - 160) + two_digits(first.bytes[1] - 160);
    if (!is_han_character(character)) return u"不是汉字";
    const std::u16string answer = table_answer(texts, kind_name, text);
    // What the tables lack, the data beyond code page 936 may hold.
    return answer == u"暂缺" ? beyond_gbk_answer(texts, kind_name, text) : answer;
}

std::u16string convert_text(const DictionaryTexts& texts, std::u16string_view kind_name, std::u16string_view text)
{
    std::u16string whole(text);
    if (whole.find(u"\r\n") == std::u16string::npos) whole += u"\r\n";
    std::u16string out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = whole.find(u"\r\n", start);
        const std::u16string line = whole.substr(start, end == std::u16string::npos ? end : end - start);
        const bool by_words = kind_name == u"拼音" && texts.has_pinyin_data;
        for (const LineItem& item : line_items(texts, kind_name, line, by_words)) {
            if (item.character != u" ") out += item.item + u" ";
        }
        out += u"\r\n";
        if (end == std::u16string::npos) break;
        start = end + 2;
    }
    return out;
}

std::u16string convert_lines(const DictionaryTexts& texts, std::u16string_view kind_name, std::u16string_view text,
                             bool by_words, bool keep_non_chinese)
{
    by_words = by_words && kind_name == u"拼音" && texts.has_pinyin_data;
    std::u16string out;
    std::u16string kept;  // the run of characters kept as they are
    const auto close_kept = [&] {
        if (!kept.empty()) out += kept + u" ";
        kept.clear();
    };
    std::size_t start = 0;
    for (;;) {
        const std::size_t lf = text.find(u'\n', start);
        std::u16string line(text.substr(start, lf == std::u16string_view::npos ? lf : lf - start));
        std::u16string line_end = lf == std::u16string_view::npos ? u"" : u"\n";
        if (!line_end.empty() && line.ends_with(u'\r')) {
            line.pop_back();
            line_end = u"\r\n";
        }
        for (const LineItem& item : line_items(texts, kind_name, line, by_words)) {
            const bool has_code = item.item != u"###" && item.item != u"暂缺";
            if (item.character == u" ") {
                close_kept();
            } else if (keep_non_chinese && !has_code) {
                kept += item.character;
            } else {
                close_kept();
                out += item.item + u" ";
            }
        }
        close_kept();
        out += line_end;
        if (lf == std::u16string_view::npos) break;
        start = lf + 1;
    }
    return out;
}

DictionaryTexts plain_texts(std::u16string wubi86, std::u16string wubi98, std::u16string pinyin)
{
    DictionaryTexts texts;
    texts.wubi86 = std::move(wubi86);
    texts.wubi98 = std::move(wubi98);
    texts.pinyin = std::move(pinyin);
    return texts;
}

DictionaryTexts read_texts(const std::filesystem::path& data_folder)
{
    std::u16string texts[std::size(kAllLookupKinds)];  // by kind
    for (const DictionaryFile& file : kDictionaryFiles) {
        (void)read_dictionary_text(data_folder / file.name, file.closing, texts[static_cast<std::size_t>(file.kind)]);
    }
    const auto text_of = [&texts](LookupKind kind) { return texts[static_cast<std::size_t>(kind)]; };
    return plain_texts(text_of(LookupKind::Wubi86), text_of(LookupKind::Wubi98), text_of(LookupKind::Pinyin));
}

namespace {

std::vector<std::string> split_words(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::size_t characters_in(std::u16string_view text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += utf16::code_point_at(text, i).units) ++count;
    return count;
}

// A reading some character or word of the data has.
bool reading_is_known(const DictionaryTexts& texts, const std::string& reading)
{
    const auto holds = [&reading](const auto& entry) {
        return std::find(entry.second.begin(), entry.second.end(), reading) != entry.second.end();
    };
    return std::any_of(texts.ranked.begin(), texts.ranked.end(), holds) ||
           std::any_of(texts.words.begin(), texts.words.end(), holds);
}

// The item of a character converted alone: its first reading, or ### when it
// is not Chinese; an ASCII space has none.
std::u16string item_alone(const DictionaryTexts& texts, std::u16string_view kind_name, const std::u16string& character)
{
    if (character == u" ") return u"";
    const std::u16string answer = look_up(texts, kind_name, character) + u" ";
    if (answer == u"不是汉字 ") return u"###";
    return answer.substr(0, answer.find(u' '));
}

}  // namespace

void add_pinyin_sources(const std::filesystem::path& sources_folder, DictionaryTexts& texts)
{
    std::map<char16_t, std::map<std::string, long>> counts;
    std::ifstream frequencies(sources_folder / "reading-frequencies.tsv");
    for (std::string line; std::getline(frequencies, line);) {
        const std::u16string character = utf8::decode(line.substr(0, line.find('\t')));
        for (const std::string& entry : split_words(line.substr(line.find('\t') + 1))) {
            counts[character[0]][entry.substr(0, entry.find(':'))] = std::stol(entry.substr(entry.find(':') + 1));
        }
    }
    std::ifstream pinyin(sources_folder / "pinyin.tsv");
    for (std::string line; std::getline(pinyin, line);) {
        const char16_t character = utf8::decode(line.substr(0, line.find('\t')))[0];
        std::vector<std::string> readings = split_words(line.substr(line.find('\t') + 1));
        auto& counted = counts[character];
        std::stable_sort(readings.begin(), readings.end(),
                         [&](const std::string& a, const std::string& b) { return counted[a] > counted[b]; });
        texts.ranked[character] = readings;
    }
    std::ifstream phrases(sources_folder / "phrases.tsv");
    for (std::string line; std::getline(phrases, line);) {
        // A capital marks a proper noun, which the readings do not see.
        std::ranges::transform(line, line.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
        texts.words[utf8::decode(line.substr(0, line.find('\t')))] = split_words(line.substr(line.find('\t') + 1));
    }
    std::ifstream uses(sources_folder / "word-frequencies.tsv");
    for (std::string line; std::getline(uses, line);) {
        texts.uses[utf8::decode(line.substr(0, line.find('\t')))] =
            static_cast<std::uint32_t>(std::stoul(line.substr(line.find('\t') + 1)));
    }
    std::ifstream text_readings(sources_folder / "text-readings.tsv");
    for (std::string line; std::getline(text_readings, line);) {
        if (!line.starts_with('#'))
            texts.text_readings[utf8::decode(line.substr(0, line.find('\t')))[0]] = line.substr(line.find('\t') + 1);
    }
    texts.has_pinyin_data = true;
}

namespace {

// What a word or character costs in the cut: 256 ln(total uses / its uses),
// rounded; a word never counted is used 5 times, a character once more than
// counted.
std::uint32_t cost_in_cut(const DictionaryTexts& texts, const std::u16string& entry)
{
    const auto uses_of = [&](const std::u16string& e) -> double {
        const auto found = texts.uses.find(e);
        const double counted = found == texts.uses.end() ? 0 : found->second;
        return e.size() == 1 ? counted + 1 : (counted == 0 ? 5 : counted);
    };
    static std::map<const DictionaryTexts*, double> totals;
    double& total = totals[&texts];
    if (total == 0) {
        for (const auto& [word, readings] : texts.words) total += uses_of(word);
        for (std::uint32_t unit = 0; unit < 0x10000; ++unit)
            total += uses_of(std::u16string(1, static_cast<char16_t>(unit)));
    }
    const double cost = std::round(
        256 * std::log(total /
                       uses_of(entry.size() == 2 && utf16::is_high_surrogate(entry[0]) ? entry.substr(0, 1) : entry)));
    return static_cast<std::uint32_t>(std::clamp(cost, 0.0, 65535.0));
}

constexpr std::u16string_view kTitlesAfterName[] = {u"先生", u"女士", u"老师", u"教授", u"同学", u"师傅",
                                                    u"医生", u"经理", u"主任", u"书记", u"局长", u"校长",
                                                    u"太太", u"小姐", u"某",   u"氏"};

bool is_in(std::u16string_view set, const std::u16string& character)
{
    return character.size() == 1 && set.find(character[0]) != std::u16string_view::npos;
}

// 以 earlier in the clause of `line` before `end`, as in 以水为本.
bool yi_before_in_clause(std::u16string_view line, std::size_t end)
{
    for (std::size_t k = end; k-- > (end > 16 ? end - 16 : 0);) {
        if (std::u16string_view(u"，。；！？：、,;!?:").find(line[k]) != std::u16string_view::npos) return false;
        const std::u16string previous = k > 0 ? std::u16string(1, line[k - 1]) : u"";
        const std::u16string next(1, line[k + 1]);
        if ((line[k] == u'以' && !is_in(u"可所难足加予得", previous) && !is_in(u"后前来上下外内及便免致为", next)) ||
            (line[k] == u'把' && !is_in(u"一二三四五六七八九十两几", previous)) ||
            (line[k] == u'将' && !is_in(u"即必终", previous) && !is_in(u"来军领近要", next))) {
            return true;
        }
    }
    return false;
}

std::size_t units_before(const std::vector<std::u16string>& characters, std::size_t i)
{
    std::size_t units = 0;
    for (std::size_t k = 0; k < i; ++k) units += characters[k].size();
    return units;
}

// Step by step: the line's characters; for each place, every word that starts
// there; from the end of the line back, the least costly cut from each place,
// taking the longest first segment of those that cost as little; then from
// the start, each segment's readings, with the rules of context for a
// character standing alone or a direction word after a verb, and the
// reading in running text for the other characters alone.
std::vector<LineItem> line_items_by_words(const DictionaryTexts& texts, std::u16string_view line)
{
    std::vector<std::u16string> characters;
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t units = utf16::code_point_at(line, i).units;
        characters.emplace_back(line.substr(i, units));
        i += units;
    }
    const std::size_t n = characters.size();
    std::vector<std::uint32_t> fewest(n + 1, 0);
    std::vector<std::size_t> take(n + 1, 1);
    for (std::size_t i = n; i-- > 0;) {
        fewest[i] = fewest[i + 1] + cost_in_cut(texts, characters[i]);
        take[i] = 1;
        std::u16string candidate = characters[i];
        for (std::size_t length = 2; i + length <= n; ++length) {
            candidate += characters[i + length - 1];
            const auto word = texts.words.find(candidate);
            if (word == texts.words.end() || word->second.size() != length || candidate.size() != length) continue;
            if (fewest[i + length] + cost_in_cut(texts, candidate) <= fewest[i]) {
                fewest[i] = fewest[i + length] + cost_in_cut(texts, candidate);
                take[i] = length;
            }
        }
    }
    std::vector<LineItem> out;
    std::vector<std::u16string> segments;  // those before, for the particles
    for (std::size_t i = 0; i < n; i += take[i]) {
        std::u16string segment;
        for (std::size_t k = 0; k < take[i]; ++k) segment += characters[i + k];
        if (take[i] > 1) {
            std::vector<std::string> readings = texts.words.at(segment);
            const bool after_verb = !segments.empty() && segments.back().size() == 1 &&
                                    texts.ranked.contains(segments.back()[0]) &&
                                    !is_in(u"在从到向往的", segments.back());
            if (segment.size() == 2 && (segment[1] == u'来' || segment[1] == u'去') &&
                is_in(u"上下进出回过起开", segment.substr(0, 1)) && after_verb) {
                readings[1] = segment[1] == u'来' ? "lai5" : "qu5";
            }
            for (std::size_t k = 0; k < take[i]; ++k) out.push_back({characters[i + k], marked(readings[k])});
            segments.push_back(segment);
            continue;
        }
        std::string rule;
        const bool known = segment.size() == 1 && texts.ranked.contains(segment[0]);
        const std::u16string surnames = u"覃单曾解仇区朴查盖乐翟缪召种";
        const char* const surname_readings[] = {"qin2", "shan4", "zeng1", "xie4",  "qiu2",  "ou1",   "piao2",
                                                "zha1", "ge3",   "yue4",  "zhai2", "miao4", "shao4", "chong2"};
        std::u16string after;
        for (std::size_t k = i + 1; k < n && k < i + 3; ++k) after += characters[k];
        const bool titled = std::any_of(std::begin(kTitlesAfterName), std::end(kTitlesAfterName),
                                        [&](std::u16string_view title) { return after.starts_with(title); });
        if (known && surnames.find(segment[0]) != std::u16string::npos &&
            (titled || (!segments.empty() && segments.back() == u"姓"))) {
            rule = surname_readings[surnames.find(segment[0])];
        }
        if (rule.empty() && known && !segments.empty() && !is_in(surnames, segment)) {
            const std::u16string& before = segments.back();
            const std::size_t before_characters = characters_in(before);
            if (segment == u"过" && before_characters == 1 && before.size() == 1 && texts.ranked.contains(before[0])) {
                rule = "guo5";
            } else if ((segment == u"来" || segment == u"去") &&
                       std::u16string_view(u"上下进出回过起开").find(before.back()) != std::u16string_view::npos &&
                       !(before_characters == 2 && before[0] == u'一')) {
                rule = segment == u"来" ? "lai5" : "qu5";
            } else if (segment == u"长" && std::u16string_view(u"很太多最更真好挺别常么越").find(before.back()) !=
                                               std::u16string_view::npos) {
                rule = "chang2";
            } else if (segment == u"地") {
                const bool doubled =
                    before.size() == 1 && segments.size() >= 2 && segments[segments.size() - 2] == before;
                rule = before_characters >= 2 || doubled ? "de5" : "di4";
            } else if (segment == u"为" && (is_in(u"成化变作视称分改选评列定译编", before.substr(before.size() - 1)) ||
                                            yi_before_in_clause(line, units_before(characters, i)))) {
                rule = "wei2";
            } else if (segment == u"行" && before_characters == 1 && is_in(u"二三四五六七八九十两几", before)) {
                rule = "hang2";
            }
        }
        if (rule.empty() && known && texts.text_readings.contains(segment[0]))
            rule = texts.text_readings.at(segment[0]);
        const bool rule_known = !rule.empty() && reading_is_known(texts, rule);
        out.push_back({segment, rule_known ? marked(rule) : item_alone(texts, u"拼音", segment)});
        segments.push_back(segment);
    }
    return out;
}

}  // namespace

std::vector<LineItem> line_items(const DictionaryTexts& texts, std::u16string_view kind_name, std::u16string_view line,
                                 bool by_words)
{
    if (by_words) return line_items_by_words(texts, line);
    std::vector<LineItem> items;
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t units = utf16::code_point_at(line, i).units;
        const std::u16string character(line.substr(i, units));
        items.push_back({character, item_alone(texts, kind_name, character)});
        i += units;
    }
    return items;
}

void add_beyond_gbk_sources(const std::filesystem::path& sources_folder, DictionaryTexts& texts)
{
    const std::pair<const char16_t*, const char*> tables[] = {{u"拼音", "beyond-gbk-pinyin.tsv"},
                                                              {u"86五笔", "beyond-gbk-wubi86.tsv"}};
    for (const auto& [kind_name, file_name] : tables) {
        std::ifstream in(sources_folder / file_name);
        for (std::string line; std::getline(in, line);) {
            const std::u16string character = utf8::decode(line.substr(0, line.find('\t')));
            texts.beyond_gbk[kind_name][utf16::code_point_at(character, 0).value] =
                split_words(line.substr(line.find('\t') + 1));
        }
    }
}

}  // namespace zivaro::literal
