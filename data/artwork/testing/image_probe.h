#pragma once

#include <QByteArray>
#include <filesystem>
#include <optional>
#include <string>

namespace zivaro::assets {

enum class ImageFormat { png, jpeg };

struct ImageInfo {
    ImageFormat format;  // from the content, whatever the name says
    int width;
    int height;
    bool has_alpha;
};

// What a picture file gives when Qt loads it, as the windows do: a file that
// does not load, or loads only with the decoder complaining (a file cut short
// loads padded with grey), gives no info and the reason.
struct ProbeResult {
    std::optional<ImageInfo> info;
    std::string problem;
};

ProbeResult probe_image(const QByteArray& bytes);
ProbeResult probe_image_file(const std::filesystem::path& path);

}  // namespace zivaro::assets
