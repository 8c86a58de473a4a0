#include "mainwindow/testing/fixture_program_folder.h"

#include <fstream>

#include "dictionary/cp936.h"
#include "dictionary/dictionary_files.h"

namespace zivaro {

namespace {

void write_page(const std::filesystem::path& file, std::string_view title)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "<html><head><title>" << title << "</title></head><body><p>" << title
                        << "</p></body></html>\n";
}

}  // namespace

FixtureProgramFolder::FixtureProgramFolder() : path_(dir_.path().toStdString())
{
    std::filesystem::create_directories(path_ / kDataFolder);
    write_page(path_ / "help/index.html", "Help");
    write_page(path_ / "pages/home.html", "Home");
    write_page(path_ / "pages/news.html", "News");
}

void FixtureProgramFolder::write(std::string_view file_name, const std::vector<std::u16string>& lines) const
{
    std::ofstream out(path_ / kDataFolder / file_name, std::ios::binary);
    for (const auto& line : lines) {
        out << cp936::encode(line) << "\r\n";
    }
}

void FixtureProgramFolder::write_all(const std::vector<std::u16string>& pinyin,
                                     const std::vector<std::u16string>& wubi) const
{
    write(dictionary_file_name(LookupKind::Pinyin), pinyin);
    write(dictionary_file_name(LookupKind::Wubi86), wubi);
    write(dictionary_file_name(LookupKind::Wubi98), wubi);
}

}  // namespace zivaro
