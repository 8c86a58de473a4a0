#include "data/artwork/testing/image_probe.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace zivaro::assets {
namespace {

constexpr std::string_view png_signature{"\x89PNG\r\n\x1a\n", 8};

std::uint32_t byte_at(std::string_view bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]);
}

std::uint32_t big_endian(std::string_view bytes, std::size_t at, int width)
{
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i) {
        value = value << 8 | byte_at(bytes, at + static_cast<std::size_t>(i));
    }
    return value;
}

std::uint32_t crc32(std::string_view bytes)
{
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (char ch : bytes) {
        c = table[(c ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

ProbeResult failed(std::string problem)
{
    return {std::nullopt, std::move(problem)};
}

// Every chunk must be whole and carry a matching checksum, from the header
// chunk first to the end chunk last, with nothing after it.
ProbeResult probe_png(std::string_view bytes)
{
    ImageInfo info{ImageFormat::png, 0, 0, false};
    bool seen_data = false;
    std::size_t at = png_signature.size();
    while (at + 12 <= bytes.size()) {
        const std::uint32_t length = big_endian(bytes, at, 4);
        if (length > bytes.size() - at - 12) {
            return failed("PNG chunk runs past the end of the file");
        }
        const std::string_view type = bytes.substr(at + 4, 4);
        const std::string_view body = bytes.substr(at + 8, length);
        if (crc32(bytes.substr(at + 4, length + 4)) != big_endian(bytes, at + 8 + length, 4)) {
            return failed("PNG chunk " + std::string(type) + " has a wrong checksum");
        }
        const bool first = at == png_signature.size();
        if (first != (type == "IHDR")) {
            return failed("PNG does not start with its header chunk");
        }
        if (type == "IHDR") {
            if (length != 13) {
                return failed("PNG header chunk has the wrong length");
            }
            info.width = static_cast<int>(big_endian(body, 0, 4));
            info.height = static_cast<int>(big_endian(body, 4, 4));
            const std::uint32_t colour_type = byte_at(body, 9);
            info.has_alpha = colour_type == 4 || colour_type == 6;
        } else if (type == "tRNS") {
            info.has_alpha = true;
        } else if (type == "IDAT") {
            seen_data = true;
        } else if (type == "IEND") {
            if (at + 12 != bytes.size()) {
                return failed("PNG has bytes after its end chunk");
            }
            if (!seen_data) {
                return failed("PNG holds no image data");
            }
            return {info, {}};
        }
        at += 12 + length;
    }
    return failed("PNG is cut short before its end chunk");
}

bool is_frame_header(std::uint32_t marker)
{
    // SOF0..SOF15, less the table and arithmetic-coding markers in that range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool stands_alone(std::uint32_t marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// Skips the entropy-coded data after a scan header: it ends at the first
// marker that is neither a stuffed 0xFF00 nor a restart marker.
std::size_t end_of_scan(std::string_view bytes, std::size_t at)
{
    while (at + 1 < bytes.size()) {
        if (byte_at(bytes, at) == 0xFF) {
            const std::uint32_t next = byte_at(bytes, at + 1);
            if (next != 0x00 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7)) {
                return at;
            }
        }
        ++at;
    }
    return bytes.size();
}

// Walks the segments from the start marker to the end marker, which must be
// the last two bytes; the size comes from the frame header.
ProbeResult probe_jpeg(std::string_view bytes)
{
    std::optional<ImageInfo> info;
    std::size_t at = 2;
    while (at + 1 < bytes.size()) {
        if (byte_at(bytes, at) != 0xFF) {
            return failed("JPEG segment does not start with a marker");
        }
        const std::uint32_t marker = byte_at(bytes, at + 1);
        if (marker == 0xFF) {  // fill byte before a marker
            ++at;
            continue;
        }
        if (marker == 0xD9) {
            if (at + 2 != bytes.size()) {
                return failed("JPEG has bytes after its end marker");
            }
            if (!info) {
                return failed("JPEG has no frame header");
            }
            return {info, {}};
        }
        if (stands_alone(marker)) {
            at += 2;
            continue;
        }
        if (at + 4 > bytes.size()) {
            break;
        }
        const std::uint32_t length = big_endian(bytes, at + 2, 2);
        if (length < 2 || at + 2 + length > bytes.size()) {
            break;
        }
        if (is_frame_header(marker)) {
            if (length < 8) {
                return failed("JPEG frame header is too short");
            }
            info = ImageInfo{ImageFormat::jpeg, static_cast<int>(big_endian(bytes, at + 7, 2)),
                             static_cast<int>(big_endian(bytes, at + 5, 2)), false};
        }
        at += 2 + length;
        if (marker == 0xDA) {
            at = end_of_scan(bytes, at);
        }
    }
    return failed("JPEG is cut short before its end marker");
}

}  // namespace

ProbeResult probe_image(std::string_view bytes)
{
    if (bytes.starts_with(png_signature)) {
        return probe_png(bytes);
    }
    if (bytes.starts_with("\xFF\xD8")) {
        return probe_jpeg(bytes);
    }
    return failed("neither a PNG nor a JPEG file");
}

ProbeResult probe_image_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return failed("cannot open " + path.string());
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return probe_image(bytes);
}

}  // namespace zivaro::assets
