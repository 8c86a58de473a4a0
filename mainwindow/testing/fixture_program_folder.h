#pragma once

#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zivaro {

// A program folder in a temporary directory whose img/ holds small dictionary
// files written as the real ones are: code page 936, CR LF after every line.
// A dictionary that is never written stays missing. The help's first page and
// the two product pages are there, one line each.
class FixtureProgramFolder {
public:
    FixtureProgramFolder();

    const std::filesystem::path& path() const { return path_; }

    // Writes img/`file_name` with the given lines.
    void write(std::string_view file_name, const std::vector<std::u16string>& lines) const;

    // Writes all three files: pinyin lines ("zhong1=中钟") and one Wubi table
    // ("中 k khk") used for both layouts.
    void write_all(const std::vector<std::u16string>& pinyin, const std::vector<std::u16string>& wubi) const;

private:
    QTemporaryDir dir_;
    std::filesystem::path path_;
};

}  // namespace zivaro
