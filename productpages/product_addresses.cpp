#include "productpages/product_addresses.h"

#include <string_view>

namespace zivaro {
namespace {

QUrl page_address(std::string_view setting, const char* shipped_page, const std::filesystem::path& program_folder)
{
    if (!setting.empty()) {
        return QUrl(QString::fromUtf8(setting.data(), static_cast<qsizetype>(setting.size())));
    }
    return QUrl::fromLocalFile(QString::fromStdU16String((program_folder / shipped_page).u16string()));
}

}  // namespace

QUrl home_page_address(const std::filesystem::path& program_folder)
{
    return page_address(kHomePageSetting, kShippedHomePage, program_folder);
}

QUrl news_page_address(const std::filesystem::path& program_folder)
{
    return page_address(kNewsPageSetting, kShippedNewsPage, program_folder);
}

}  // namespace zivaro
