// How often the pinyin conversion gives a character the reading a reader
// gives it, tones included, on three sets:
//   (a) kHanyuPinlu: each character of GB2312 alone, every reading weighted by
//       how often running text used it (data/sources/reading-frequencies.tsv);
//   (b) running text: sentences of several genres, readings checked by hand
//       (bench/accuracy/running-text.tsv), each converted whole by words;
//   (c) any further sets in the same format (the word set of a dictionary
//       Zivaro does not ship: bench/accuracy/make-word-set);
//   (d) with --cpp DIR, the CPP polyphone benchmark's part in DIR (dev.sent,
//       dev.lb): one marked character a sentence, each sentence converted
//       whole by words.
// Prints a table; with --errors, also every character read otherwise.
//
//   pinyin_accuracy DATA-DIR SOURCES-DIR [--errors] [--cpp DIR] SET...
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "dictionary/cp936.h"
#include "dictionary/dictionary.h"
#include "dictionary/utf8.h"
#include "dictionary/conversion/word_segmentor.h"

namespace {

using namespace zivaro;

struct Score {
    double right = 0;
    double all = 0;

    void count(bool is_right, double weight = 1)
    {
        all += weight;
        if (is_right) right += weight;
    }
};

std::vector<std::string> words_of(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

bool in_gb2312(char16_t c)
{
    const cp936::Encoded e = cp936::encode(c);
    return e.is_two_byte() && e.bytes[0] >= 0xA1 && e.bytes[1] >= 0xA1;
}

// (a): the reading a character converted alone takes is its most used one.
Score score_alone(const PinyinData& data, const std::string& frequencies)
{
    Score score;
    std::ifstream in(frequencies);
    for (std::string line; std::getline(in, line);) {
        const std::u16string character = utf8::decode(line.substr(0, line.find('\t')));
        if (character.size() != 1 || !in_gb2312(character[0])) continue;
        const auto ranked = data.ranked_readings(character[0]);
        for (const std::string& entry : words_of(line.substr(line.find('\t') + 1))) {
            const std::string reading = entry.substr(0, entry.find(':'));
            const double times = std::stod(entry.substr(entry.find(':') + 1));
            score.count(!ranked.empty() && data.reading(ranked.front()) == reading, times);
        }
    }
    return score;
}

// The reading the conversion gives each character of a line that has one.
std::vector<std::string> converted_readings(const PinyinData& data, std::u16string_view line)
{
    WordSegmentor words(data);
    words.feed(line);
    words.end_line();
    const std::u16string_view units = words.settled_units();
    std::vector<PinyinData::ReadingId> decided(units.size(), PinyinData::kNoReading);
    for (const auto& [position, reading] : words.decided()) decided[position] = reading;
    std::vector<std::string> readings;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto ranked = data.ranked_readings(units[i]);
        if (ranked.empty()) continue;  // no reading: punctuation, Latin, digits
        readings.emplace_back(data.reading(decided[i] != PinyinData::kNoReading ? decided[i] : ranked.front()));
    }
    return readings;
}

// (d): the marked character of each sentence, between two U+2581 marks; the
// labels write ü as u: (lu:4).
Score score_cpp(const PinyinData& data, const std::string& folder, bool show_errors)
{
    Score score;
    std::ifstream sentences(folder + "/dev.sent");
    std::ifstream labels(folder + "/dev.lb");
    if (!sentences || !labels) {
        std::cerr << "pinyin_accuracy: cannot read dev.sent and dev.lb in " << folder << '\n';
        std::exit(1);
    }
    const std::u16string mark = u"\u2581";
    std::string sentence;
    std::string label;
    while (std::getline(sentences, sentence) && std::getline(labels, label)) {
        std::u16string text = utf8::decode(sentence);
        const std::size_t marked = text.find(mark);
        if (marked == std::u16string::npos) continue;
        std::erase(text, mark[0]);
        if (const std::size_t colon = label.find("u:"); colon != std::string::npos) {
            label = label.substr(0, colon) + 'v' + label.substr(colon + 2);
        }
        // The reading of the marked character: count the characters with one before it.
        std::size_t before = 0;
        for (std::size_t i = 0; i < marked; ++i) before += data.ranked_readings(text[i]).empty() ? 0 : 1;
        const std::vector<std::string> got = converted_readings(data, text);
        const bool right = before < got.size() && got[before] == label;
        score.count(right);
        if (show_errors && !right) {
            std::cout << "  " << sentence << ": " << (before < got.size() ? got[before] : "?") << " for " << label
                      << '\n';
        }
    }
    return score;
}

// (b), (c): every sentence or word converted whole.
Score score_set(const PinyinData& data, const std::string& file, bool show_errors)
{
    Score score;
    std::ifstream in(file);
    if (!in) {
        std::cerr << "pinyin_accuracy: cannot read " << file << '\n';
        std::exit(1);
    }
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#') continue;
        const std::string text = line.substr(0, line.find('\t'));
        const std::vector<std::string> expected = words_of(line.substr(line.find('\t') + 1));
        const std::vector<std::string> got = converted_readings(data, utf8::decode(text));
        if (got.size() != expected.size()) {
            std::cerr << "pinyin_accuracy: " << file << ": readings do not match the characters of " << text << '\n';
            std::exit(1);
        }
        for (std::size_t k = 0; k < got.size(); ++k) {
            score.count(got[k] == expected[k]);
            if (show_errors && got[k] != expected[k]) {
                std::cout << "  " << text << "  #" << k + 1 << ": " << got[k] << " for " << expected[k] << '\n';
            }
        }
    }
    return score;
}

void print_row(const std::string& set, const Score& score)
{
    std::cout << std::left << std::setw(44) << set << std::right << std::setw(12) << std::fixed << std::setprecision(0)
              << score.all << std::setw(10) << std::setprecision(2) << 100 * score.right / score.all << " %\n";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: pinyin_accuracy DATA-DIR SOURCES-DIR [--errors] SET...\n";
        return 2;
    }
    std::vector<DictionaryProblem> problems;
    const Dictionary dictionary = Dictionary::load_from(argv[1], {{LookupKind::Pinyin}}, &problems);
    if (dictionary.pinyin_data().empty()) {
        std::cerr << "pinyin_accuracy: no compiled pinyin data in " << argv[1] << '\n';
        return 1;
    }
    const PinyinData& data = dictionary.pinyin_data();
    bool show_errors = false;
    std::cout << std::left << std::setw(44) << "set" << std::right << std::setw(12) << "readings" << std::setw(12)
              << "right" << '\n';
    print_row("(a) kHanyuPinlu, GB2312 characters alone",
              score_alone(data, std::string(argv[2]) + "/reading-frequencies.tsv"));
    for (int i = 3; i < argc; ++i) {
        if (std::string(argv[i]) == "--errors") {
            show_errors = true;
            continue;
        }
        if (std::string(argv[i]) == "--cpp" && i + 1 < argc) {
            print_row("(d) CPP development part, marked characters", score_cpp(data, argv[++i], show_errors));
            continue;
        }
        const std::string name = std::string(argv[i]).substr(std::string(argv[i]).rfind('/') + 1);
        print_row(name + ", by words", score_set(data, argv[i], show_errors));
    }
    return 0;
}
