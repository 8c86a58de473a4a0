// Writes the benchmarks' sample text: sample_text_generator DATA-DIR MEGABYTES FILE [gbk]
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string_view>
#include <vector>

#include "bench/sample_text.h"

int main(int argc, char** argv)
{
    if (argc < 4 || argc > 5 || (argc == 5 && std::string_view(argv[4]) != "gbk")) {
        std::cerr << "usage: sample_text_generator DATA-DIR MEGABYTES FILE [gbk]\n";
        return 2;
    }
    std::vector<zivaro::DictionaryProblem> problems;
    const zivaro::Dictionary dictionary = zivaro::Dictionary::load_from(argv[1], zivaro::kAllLookupKinds, &problems);
    if (!problems.empty()) {
        std::cerr << "sample_text_generator: cannot read the dictionary " << problems.front().file.string() << ": "
                  << problems.front().reason << '\n';
        return 1;
    }
    const std::size_t megabytes = std::strtoul(argv[2], nullptr, 10);
    const auto encoding = argc == 5 ? zivaro::bench::SampleEncoding::Gbk : zivaro::bench::SampleEncoding::Utf8;
    const std::string text = zivaro::bench::sample_text(dictionary, megabytes * 1000 * 1000, encoding);
    std::ofstream out(argv[3], std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out.flush()) {
        std::cerr << "sample_text_generator: cannot write " << argv[3] << '\n';
        return 1;
    }
    return 0;
}
