#pragma once

#include <string_view>

namespace zivaro {

// What a lookup answers when it has no code to give.
inline constexpr std::u16string_view kNotChinese = u"不是汉字";  // not a Han character
inline constexpr std::u16string_view kMissing = u"暂缺";         // the dictionary holds nothing

}  // namespace zivaro
