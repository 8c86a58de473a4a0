#include "data/artwork/testing/image_probe.h"
#include "data/artwork/testing/picture_assertion.h"
#include "data/artwork/testing/resource_list.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zivaro::assets {
namespace {

const std::filesystem::path artwork_dir{ZIVARO_ARTWORK_DIR};

std::string news_picture(int number)
{
    return "news" + std::to_string(number) + ".jpg";
}

std::string read_bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PopupPictures, AreRealFilesOfTheSizesThePopupLaysOut)
{
    EXPECT_TRUE(is_picture(artwork_dir / "skin.png", ImageFormat::png, 256, 259));
    for (int number = 0; number < 10; ++number) {
        EXPECT_TRUE(is_picture(artwork_dir / news_picture(number), ImageFormat::jpeg, 255, 250));
    }
}

TEST(ArtworkResources, ListTheSkinAndEveryPictureAndNothingMissing)
{
    const auto list = read_resource_list(artwork_dir / "artwork.qrc");
    ASSERT_TRUE(list);
    std::vector<std::string> expected{"skin.png"};
    for (int number = 0; number < 10; ++number) {
        expected.push_back(news_picture(number));
    }
    EXPECT_EQ(list->files, expected);
}

// The checks above are only worth something if the probe turns down files
// that are broken in the ways files really break.
TEST(ImageProbe, TurnsDownDamagedOrForeignFiles)
{
    const std::string png = read_bytes(artwork_dir / "skin.png");
    const std::string jpeg = read_bytes(artwork_dir / news_picture(0));
    ASSERT_TRUE(probe_image(png).info);
    ASSERT_TRUE(probe_image(jpeg).info);

    std::string png_flipped = png;
    png_flipped[png.size() / 2] = static_cast<char>(png_flipped[png.size() / 2] ^ 0x10);

    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases{
        {"empty file", ""},
        {"text file", "<html></html>"},
        {"PNG cut in half", png.substr(0, png.size() / 2)},
        {"PNG without its end chunk", png.substr(0, png.size() - 12)},
        {"PNG with a damaged byte", png_flipped},
        {"PNG with bytes appended", png + "x"},
        {"JPEG cut in half", jpeg.substr(0, jpeg.size() / 2)},
        {"JPEG without its end marker", jpeg.substr(0, jpeg.size() - 2)},
        {"JPEG without its start marker", jpeg.substr(2)},
    };
    for (const auto& c : cases) {
        const ProbeResult probed = probe_image(c.bytes);
        EXPECT_FALSE(probed.info) << c.what;
        EXPECT_FALSE(probed.problem.empty()) << c.what;
    }
}

}  // namespace
}  // namespace zivaro::assets
