#pragma once

#include "data/artwork/testing/image_probe.h"

#include <gtest/gtest.h>

namespace zivaro::assets {

// Whether the file is a sound picture of the given kind and size, with the
// reason when it is not.
inline ::testing::AssertionResult is_picture(const std::filesystem::path& path, ImageFormat format, int width,
                                             int height)
{
    const ProbeResult probed = probe_image_file(path);
    if (!probed.info) {
        return ::testing::AssertionFailure() << path << ": " << probed.problem;
    }
    const ImageInfo& info = *probed.info;
    if (info.format != format) {
        return ::testing::AssertionFailure() << path << " is of another format than its name says";
    }
    if (info.width != width || info.height != height) {
        return ::testing::AssertionFailure()
               << path << " is " << info.width << " x " << info.height << ", not " << width << " x " << height;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace zivaro::assets
