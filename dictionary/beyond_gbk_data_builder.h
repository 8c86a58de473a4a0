#pragma once

#include <map>
#include <string>
#include <vector>

#include "dictionary/lookup_kind.h"

namespace zivaro {

// Compiles the data of the Han characters beyond code page 936: the data
// generator writes it, tests build small ones in memory.
class BeyondGbkDataBuilder {
public:
    // The character's values of a kind (pinyin, Wubi-86 or Wubi-98), in the
    // order lookups answer them; throws std::invalid_argument for the quwei
    // code or a value that is empty, holds a space or is not ASCII.
    void add(LookupKind kind, char32_t character, std::vector<std::string> values);

    std::string build() const;

private:
    std::map<char32_t, std::vector<std::string>> columns_[kBeyondGbkColumnCount];
};

}  // namespace zivaro
