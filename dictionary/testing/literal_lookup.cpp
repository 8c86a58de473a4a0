#include "dictionary/testing/literal_lookup.h"

#include <algorithm>
#include <vector>

#include "dictionary/cp936.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/dictionary_text.h"
#include "dictionary/utf16.h"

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

std::u16string look_up(const DictionaryTexts& texts, std::u16string_view kind_name, std::u16string_view text)
{
    if (text.empty()) return u"";
    const cp936::Encoded first = cp936::encode(utf16::code_point_at(text, 0).value);
    if (first.size == 1) return u"不是汉字";
    if (kind_name == u"拼音") return pinyin_answer(texts.pinyin, text);
    if (kind_name == u"86五笔") return wubi_answer(texts.wubi86, text);
    if (kind_name == u"98五笔") return wubi_answer(texts.wubi98, text);
    if (kind_name == u"区位") {
        if (first.bytes[0] < 0xA1 || first.bytes[1] < 0xA1) return u"暂缺";
        return two_digits(first.bytes[0] - 160) + two_digits(first.bytes[1] - 160);
    }
    return u"";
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
        for (std::size_t i = 0; i < line.size();) {
            const auto [c, units] = utf16::code_point_at(line, i);
            const std::u16string character = line.substr(i, units);
            i += units;
            if (c == u' ') continue;
            const cp936::Encoded e = cp936::encode(c);
            if (e.size == 1) {
                out += u"### ";
                continue;
            }
            const std::u16string answer = look_up(texts, kind_name, character) + u" ";
            out += answer.substr(0, answer.find(u' ')) + u" ";
        }
        out += u"\r\n";
        if (end == std::u16string::npos) break;
        start = end + 2;
    }
    return out;
}

DictionaryTexts read_texts(const std::filesystem::path& data_folder)
{
    std::u16string texts[std::size(kAllLookupKinds)];  // by kind
    for (const DictionaryFile& file : kDictionaryFiles) {
        (void)read_dictionary_text(data_folder / file.name, file.closing, texts[static_cast<std::size_t>(file.kind)]);
    }
    const auto text_of = [&texts](LookupKind kind) { return texts[static_cast<std::size_t>(kind)]; };
    return {text_of(LookupKind::Wubi86), text_of(LookupKind::Wubi98), text_of(LookupKind::Pinyin)};
}

}  // namespace zivaro::literal
