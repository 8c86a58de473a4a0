#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zivaro::assets {

enum class ImageFormat { png, jpeg };

struct ImageInfo {
    ImageFormat format;
    int width;
    int height;
    bool has_alpha;  // PNG with an alpha channel or a transparency chunk
};

// What a picture file holds, after walking its whole structure: a file that
// is cut short, damaged or of another kind gives no info and a reason.
struct ProbeResult {
    std::optional<ImageInfo> info;
    std::string problem;
};

ProbeResult probe_image(std::string_view bytes);
ProbeResult probe_image_file(const std::filesystem::path& path);

}  // namespace zivaro::assets
