#include "data/artwork/testing/resource_list.h"

#include <fstream>
#include <iterator>
#include <regex>

namespace zivaro::assets {

std::optional<ResourceList> read_resource_list(const std::filesystem::path& qrc)
{
    std::ifstream in(qrc);
    if (!in) {
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::smatch prefix;
    if (!std::regex_search(text, prefix, std::regex(R"(<qresource\s+prefix="([^"]*)\")"))) {
        return std::nullopt;
    }
    ResourceList list{prefix[1], {}};
    const std::regex file(R"(<file>([^<]*)</file>)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), file); it != std::sregex_iterator(); ++it) {
        list.files.push_back((*it)[1]);
    }
    return list;
}

}  // namespace zivaro::assets
