// The exit statuses are documented in three places besides the tool's help:
// all must say what the code does.
#include "cli/exit_status.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace zivaro::cli {
namespace {

using Table = std::vector<std::pair<int, std::string>>;

Table code_table()
{
    Table table;
    for (const ExitStatusMeaning& row : kExitStatusMeanings) table.emplace_back(exit_code(row.status), row.meaning);
    return table;
}

std::string source_file(const char* name)
{
    std::ifstream in(std::string(ZIVARO_SOURCE_DIR) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The rows of the README's table: "| 0 | success |".
Table readme_table(const std::string& text)
{
    Table table;
    const std::regex row(R"(\n\| (\d+) \| ([^|\n]+) \|)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), row); it != std::sregex_iterator(); ++it) {
        table.emplace_back(std::stoi((*it)[1]), (*it)[2]);
    }
    return table;
}

// The entries of the manual page's EXIT STATUS section: ".TP\n.B 0\nsuccess".
Table manual_table(const std::string& text)
{
    const std::size_t start = text.find(".SH \"EXIT STATUS\"");
    const std::size_t end = text.find("\n.SH ", start + 1);
    const std::string section = text.substr(start, end - start);
    Table table;
    const std::regex entry(R"(\.TP\n\.B (\d+)\n([^\n]+))");
    for (auto it = std::sregex_iterator(section.begin(), section.end(), entry); it != std::sregex_iterator(); ++it) {
        table.emplace_back(std::stoi((*it)[1]), (*it)[2]);
    }
    return table;
}

TEST(ExitStatusTable, TheReadmeAndTheManualPageSayWhatTheCodeDoes)
{
    EXPECT_EQ(readme_table(source_file("README.md")), code_table());
    EXPECT_EQ(manual_table(source_file("data/man/zivaro-cli.1.in")), code_table());
}

}  // namespace
}  // namespace zivaro::cli
