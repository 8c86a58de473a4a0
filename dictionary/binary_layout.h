#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Writing and checking compiled data: a header followed by arrays at the
// offsets it gives, little-endian, each array aligned for its items.
namespace zivaro::binary_layout {

// Appends arrays after room for the header, each aligned to four bytes, and
// tells where they lie; `finish` writes the header with the file's size.
template <class Header>
class Writer {
public:
    Writer() : bytes_(sizeof(Header), '\0') {}

    template <class T>
    std::uint32_t append(const std::vector<T>& items)
    {
        while (bytes_.size() % std::max<std::size_t>(4, alignof(T)) != 0) bytes_.push_back('\0');
        const auto offset = static_cast<std::uint32_t>(bytes_.size());
        const char* data = reinterpret_cast<const char*>(items.data());
        bytes_.append(data, items.size() * sizeof(T));
        return offset;
    }

    std::string finish(Header header)
    {
        while (bytes_.size() % 4 != 0) bytes_.push_back('\0');
        header.file_size = static_cast<std::uint32_t>(bytes_.size());
        std::memcpy(bytes_.data(), &header, sizeof header);
        return std::move(bytes_);
    }

private:
    std::string bytes_;
};

// An array of `count` items at `offset` lies wholly in the bytes and is
// aligned for its items.
template <class T>
bool fits(std::string_view bytes, std::uint64_t offset, std::uint64_t count)
{
    return offset % alignof(T) == 0 && offset <= bytes.size() && count <= (bytes.size() - offset) / sizeof(T);
}

template <class T>
const T* array_at(std::string_view bytes, std::uint32_t offset)
{
    return reinterpret_cast<const T*>(bytes.data() + offset);
}

}  // namespace zivaro::binary_layout
