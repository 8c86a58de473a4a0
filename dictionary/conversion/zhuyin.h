#pragma once

#include <string>
#include <string_view>

namespace zivaro {

// A numbered pinyin syllable (zhong1, lv4, er5) in zhuyin with its tone mark:
// none for the first tone, ˊ ˇ ˋ after the second to fourth, ˙ before a
// neutral syllable (ㄓㄨㄥ, ㄌㄩˋ, ˙ㄦ). Empty for what is no pinyin syllable.
std::u16string zhuyin_syllable(std::string_view numbered);

}  // namespace zivaro
