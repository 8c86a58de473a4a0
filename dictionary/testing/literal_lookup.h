#pragma once

#include <string>
#include <string_view>

// The lookup rules read word for word, with plain searches over the whole
// dictionary texts and no index: slow, but easy to check by eye. The fast
// lookup must answer exactly as this does for every input.
namespace zivaro::literal {

struct Texts {
    std::u16string wb86;
    std::u16string wb98;
    std::u16string py;
};

std::u16string huoqu(const Texts& texts, std::u16string_view qing, std::u16string_view sss);

// The batch panel's conversion rule step by step: one CR LF appended to a text
// without any, split at every CR LF, each character looked up or "###".
std::u16string convert_text(const Texts& texts, std::u16string_view qing, std::u16string_view text);

// Tone marks by joining the table into two comma lists and replacing every
// numeric form in order.
std::u16string zhuanhuan_py(std::u16string_view sss);

}  // namespace zivaro::literal
