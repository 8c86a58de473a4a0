#pragma once

#include <cstring>
#include <string>
#include <vector>

namespace zivaro::testing_support {

// Compiled data with its header changed: a damaged file made to order.
template <class Header, class Change>
std::string with_changed_header(std::string bytes, Change change)
{
    Header header;
    std::memcpy(&header, bytes.data(), sizeof header);
    change(header);
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}

struct DamagedData {
    const char* name;
    std::string bytes;
};

// The damage every compiled file must be refused for, made from a good one:
// nothing, cut short, another magic, version or size.
template <class Header>
std::vector<DamagedData> common_damage(const std::string& good)
{
    const auto with_header = [&](auto change) { return with_changed_header<Header>(good, change); };
    return {
        {"empty", ""},
        {"cut inside the header", good.substr(0, 20)},
        {"cut inside an array", good.substr(0, good.size() - 8)},
        {"another magic", with_header([](Header& h) { h.magic[0] = 'X'; })},
        {"another version", with_header([](Header& h) { h.version += 1; })},
        {"a size that is not the file's", with_header([](Header& h) { h.file_size += 4; })},
    };
}

}  // namespace zivaro::testing_support
