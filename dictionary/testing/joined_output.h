#pragma once

#include <string>
#include <string_view>

#include "dictionary/conversion/parallel_text_converter.h"

namespace zivaro::testing_support {

// A parallel converter's output pieces joined, to compare with one
// converter's whole output.
inline std::string joined_output(const ParallelTextConverter& converter)
{
    std::string joined;
    converter.for_each_output([&joined](std::string_view piece) { joined += piece; });
    return joined;
}

}  // namespace zivaro::testing_support
