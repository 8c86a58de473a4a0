#pragma once

#include "dictionary/dictionary.h"

namespace zivaro::testing_support {

// 中 and 国 with their Wubi codes and readings, 中 with two: enough for the
// batch conversion's line and item rules.
inline Dictionary small_dictionary()
{
    return Dictionary(u"^中 k khk^国 l lgyi^", u"^中 kh^", u"^zhong1=中^zhong4=中^guo2=国^^");
}

}  // namespace zivaro::testing_support
