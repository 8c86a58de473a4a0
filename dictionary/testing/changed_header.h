#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "dictionary/binary_layout.h"

namespace zivaro::testing_support {

// Compiled data with its header changed and sealed again, so that the
// checksum passes and the checks of the layout itself are what refuse it:
// damaged data as a faulty writer would make it.
template <class Header, class Change>
std::string with_changed_header(std::string bytes, Change change)
{
    Header header;
    std::memcpy(&header, bytes.data(), sizeof header);
    change(header);
    std::memcpy(bytes.data(), &header, sizeof header);
    binary_layout::seal<Header>(bytes);
    return bytes;
}

struct DamagedData {
    const char* name;
    std::string bytes;
};

// The damage every compiled file must be refused for, made from a good one:
// nothing, cut short, another magic, version or size, a byte changed after
// sealing.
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
        {"a byte changed after sealing",
         [&] {
             std::string changed = good;
             changed[changed.size() / 2] ^= 0x20;
             return changed;
         }()},
        {"the checksum changed",
         [&] {
             std::string changed = good;
             changed[offsetof(Header, checksum)] ^= 0x01;
             return changed;
         }()},
    };
}

}  // namespace zivaro::testing_support
