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

// Tone marks by joining the table into two comma lists and replacing every
// numeric form in order.
std::u16string zhuanhuan_py(std::u16string_view sss);

}  // namespace zivaro::literal
