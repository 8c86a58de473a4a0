#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zivaro::assets {

// The files a Qt resource list (.qrc) names under its one prefix, in order.
struct ResourceList {
    std::string prefix;
    std::vector<std::string> files;
};

std::optional<ResourceList> read_resource_list(const std::filesystem::path& qrc);

}  // namespace zivaro::assets
