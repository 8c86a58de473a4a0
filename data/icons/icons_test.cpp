#include "data/artwork/testing/image_probe.h"
#include "data/artwork/testing/picture_assertion.h"
#include "data/artwork/testing/resource_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace zivaro::assets {
namespace {

const std::filesystem::path icon_dir{ZIVARO_ICON_DIR};
constexpr int icon_sizes[] = {16, 24, 32, 48, 64, 128, 256};

std::string icon_file(int size)
{
    return "zivaro-" + std::to_string(size) + ".png";
}

TEST(ProgramIcon, EverySizeIsASquarePngWithTransparentCorners)
{
    for (int size : icon_sizes) {
        const auto path = icon_dir / icon_file(size);
        ASSERT_TRUE(is_picture(path, ImageFormat::png, size, size));
        // The tile has rounded corners; without alpha they would show as
        // white squares in the notification area.
        EXPECT_TRUE(probe_image_file(path).info->has_alpha) << path;
    }
}

TEST(ProgramIcon, ResourceListNamesEverySizeAndOnlyFilesThatExist)
{
    const auto list = read_resource_list(icon_dir / "icons.qrc");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->prefix, "/icons");
    for (int size : icon_sizes) {
        EXPECT_NE(std::find(list->files.begin(), list->files.end(), icon_file(size)), list->files.end())
            << icon_file(size) << " is not listed";
    }
    EXPECT_NE(std::find(list->files.begin(), list->files.end(), "zivaro.svg"), list->files.end());
    for (const auto& file : list->files) {
        EXPECT_TRUE(std::filesystem::is_regular_file(icon_dir / file)) << file << " is listed but missing";
    }
}

}  // namespace
}  // namespace zivaro::assets
