#include "productpages/product_addresses.h"

#include <gtest/gtest.h>
#include <string_view>

namespace zivaro {
namespace {

TEST(ProductAddresses, WithoutWebAddressesThePagesAreTheShippedOnesBesideTheProgram)
{
    if (!std::string_view(kHomePageSetting).empty() || !std::string_view(kNewsPageSetting).empty()) {
        GTEST_SKIP() << "this build points at web addresses";
    }
    for (const char* folder : {"/opt/zivaro", "/opt/zivaro/"}) {
        EXPECT_EQ(home_page_address(folder), QUrl(QStringLiteral("file:///opt/zivaro/pages/home.html"))) << folder;
        EXPECT_EQ(news_page_address(folder), QUrl(QStringLiteral("file:///opt/zivaro/pages/news.html"))) << folder;
    }
    EXPECT_EQ(home_page_address("/home/李/zivaro").toLocalFile(), QStringLiteral("/home/李/zivaro/pages/home.html"));
}

}  // namespace
}  // namespace zivaro
