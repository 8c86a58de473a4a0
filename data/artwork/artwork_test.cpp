#include "data/artwork/testing/image_probe.h"
#include "data/artwork/testing/picture_assertion.h"
#include "data/artwork/testing/resource_list.h"
#include "newspopup/news_popup_layout.h"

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

QByteArray read_bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return QByteArray::fromStdString(bytes);
}

TEST(PopupPictures, AreRealFilesOfTheSizesThePopupLaysOut)
{
    using namespace popup_layout;
    EXPECT_TRUE(is_picture(artwork_dir / "skin.png", ImageFormat::png, kSkinSize.width(), kSkinSize.height()));
    for (int number = 0; number < 10; ++number) {
        EXPECT_TRUE(is_picture(artwork_dir / news_picture(number), ImageFormat::jpeg, kPictureFileSize.width(),
                               kPictureFileSize.height()));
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
    const QByteArray png = read_bytes(artwork_dir / "skin.png");
    const QByteArray jpeg = read_bytes(artwork_dir / news_picture(0));
    ASSERT_TRUE(probe_image(png).info);
    ASSERT_TRUE(probe_image(jpeg).info);

    QByteArray png_flipped = png;
    png_flipped[png.size() / 2] = static_cast<char>(png_flipped[png.size() / 2] ^ 0x10);

    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const std::vector<Case> cases{
        {"empty file", QByteArray()},
        {"text file", "<html></html>"},
        {"PNG cut in half", png.first(png.size() / 2)},
        {"PNG without its end chunk", png.first(png.size() - 12)},
        {"PNG with a damaged byte", png_flipped},
        {"JPEG cut in half", jpeg.first(jpeg.size() / 2)},
        {"JPEG without its start marker", jpeg.sliced(2)},
        {"GIF", QByteArray("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14)},
    };
    for (const auto& c : cases) {
        const ProbeResult probed = probe_image(c.bytes);
        EXPECT_FALSE(probed.info) << c.what;
        EXPECT_FALSE(probed.problem.empty()) << c.what;
    }
}

}  // namespace
}  // namespace zivaro::assets
