#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Writing and checking compiled data: a header followed by arrays at the
// offsets it gives, little-endian, each array aligned for its items. Every
// header begins with its magic, version, the file's size and a checksum of
// every byte after the checksum, so that a damaged file is refused before
// any of it is read.
namespace zivaro::binary_layout {

// FNV-1a over little-endian 8-byte words, in four interleaved lanes so that
// the multiplications overlap, the lanes and the size folded together at the
// end. Each step is a bijection of the lane, so a change within any one word
// always changes the sum. Fast enough to run over the whole file at each
// start (a few GB a second).
inline std::uint64_t checksum(std::string_view bytes)
{
    constexpr std::uint64_t kBasis = 0xCBF29CE484222325u;
    constexpr std::uint64_t kPrime = 0x100000001B3u;
    const auto word_at = [&bytes](std::size_t at) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        return word;
    };
    std::uint64_t lanes[4] = {kBasis, kBasis ^ 1, kBasis ^ 2, kBasis ^ 3};
    std::size_t at = 0;
    for (; bytes.size() - at >= 32; at += 32) {
        for (int lane = 0; lane < 4; ++lane) lanes[lane] = (lanes[lane] ^ word_at(at + 8 * lane)) * kPrime;
    }
    for (int lane = 0; at < bytes.size(); at += 8, ++lane) {
        std::uint64_t word = 0;  // the last may be short, its missing bytes taken as zero
        std::memcpy(&word, bytes.data() + at, std::min<std::size_t>(8, bytes.size() - at));
        lanes[lane] = (lanes[lane] ^ word) * kPrime;
    }
    std::uint64_t sum = kBasis;
    for (const std::uint64_t lane : lanes) sum = (sum ^ lane) * kPrime;
    return (sum ^ bytes.size()) * kPrime;
}

// The bytes a header's checksum covers: all after the checksum itself.
template <class Header>
std::string_view checksummed(std::string_view bytes)
{
    return bytes.substr(offsetof(Header, checksum) + sizeof(Header::checksum));
}

// Writes the checksum of compiled data into its header.
template <class Header>
void seal(std::string& bytes)
{
    const std::uint64_t sum = checksum(checksummed<Header>(bytes));
    std::memcpy(bytes.data() + offsetof(Header, checksum), &sum, sizeof sum);
}

// What a file's header says of it.
enum class Seal {
    Whole,    // ours, of this version, as long as it says and matching its checksum
    Foreign,  // not compiled data of this kind and version, or cut short
    Damaged,  // ours, but some byte changed since it was written
};

// Why a damaged file is refused, in the words of a loader's problem report.
inline constexpr std::string_view kDamaged = "it is damaged: its checksum does not match its contents";

template <class Header>
Seal seal_of(std::string_view bytes, const char (&magic)[8], std::uint32_t version)
{
    if (bytes.size() < sizeof(Header)) return Seal::Foreign;
    Header header;
    std::memcpy(&header, bytes.data(), sizeof header);
    if (std::memcmp(header.magic, magic, sizeof header.magic) != 0 || header.version != version ||
        header.file_size != bytes.size()) {
        return Seal::Foreign;
    }
    return header.checksum == checksum(checksummed<Header>(bytes)) ? Seal::Whole : Seal::Damaged;
}

// Appends arrays after room for the header, each aligned to four bytes, and
// tells where they lie; `finish` writes the header with the file's size and
// checksum.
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
        seal<Header>(bytes_);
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
