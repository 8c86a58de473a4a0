// Random texts cut at random places, in every kind and option: the engine
// fed piece by piece, the command-line tool's conversion and the window's
// batch conversion all write what the literal rule writes.

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "cli/convert_command.h"
#include "dictionary/conversion/parallel_text_converter.h"
#include "dictionary/conversion/text_converter.h"
#include "dictionary/testing/joined_output.h"
#include "dictionary/testing/literal_lookup.h"
#include "dictionary/testing/real_data.h"
#include "dictionary/utf16.h"
#include "dictionary/utf8.h"
#include "mainwindow/batch_text.h"

namespace zivaro {
namespace {

using testing_support::real_dictionary;
using testing_support::real_texts;

// The characters the random texts are drawn from: those of real sentences,
// so that words form, and the ones every rule has a case for.
std::vector<std::u16string> alphabet()
{
    std::vector<std::u16string> characters = {u" ", u"\n", u"\r", u"\r\n", u"a", u"7", u"\t", u"😀", u"\xD83D",
                                              u"　", u"，", u"丂"};
    std::ifstream sentences(ZIVARO_RUNNING_TEXT);
    int taken = 0;
    for (std::string line; std::getline(sentences, line) && taken < 40;) {
        if (line.empty() || line.front() == '#') continue;
        const std::u16string sentence = utf8::decode(line.substr(0, line.find('\t')));
        for (std::size_t i = 0; i < sentence.size();) {
            const std::size_t units = utf16::code_point_at(sentence, i).units;
            characters.emplace_back(sentence.substr(i, units));
            i += units;
        }
        ++taken;
    }
    return characters;
}

class RandomTexts {
public:
    explicit RandomTexts(unsigned seed) : random_(seed), alphabet_(alphabet()) {}

    // A text of real characters, words running through it as in real text.
    std::u16string text(std::size_t longest)
    {
        std::u16string text;
        for (std::size_t n = pick(longest + 1); n > 0; --n) {
            const std::size_t at = pick(alphabet_.size());
            // Runs of neighbours from the sentences keep their words whole.
            for (std::size_t k = 0; k < 1 + pick(6) && at + k < alphabet_.size(); ++k) text += alphabet_[at + k];
        }
        return text;
    }

    // The text in pieces cut at random places, inside surrogate pairs and
    // between CR and LF too.
    std::vector<std::u16string_view> pieces(std::u16string_view text)
    {
        std::vector<std::u16string_view> cut;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t length = std::min(text.size() - at, pick(8));
            cut.push_back(text.substr(at, length));
            at += length;
        }
        return cut;
    }

    std::size_t pick(std::size_t below) { return std::uniform_int_distribution<std::size_t>(0, below - 1)(random_); }

private:
    std::mt19937 random_;
    std::vector<std::u16string> alphabet_;
};

std::string output_of(const TextConverter& converter)
{
    return std::string(converter.output());
}

std::string output_of(const ParallelTextConverter& converter)
{
    return testing_support::joined_output(converter);
}

// Feeds the pieces to `converter`, taking its output after each.
template <typename Converter>
std::string fed(Converter& converter, const std::vector<std::u16string_view>& pieces)
{
    std::string out;
    for (std::u16string_view piece : pieces) {
        converter.feed(piece);
        out += output_of(converter);
        converter.clear_output();
    }
    return out;
}

template <typename Converter>
std::string finished(Converter& converter, const std::vector<std::u16string_view>& pieces)
{
    const std::string out = fed(converter, pieces);
    converter.finish();
    return out + output_of(converter);
}

std::string converted_by_engine(const ConversionOptions& options, const std::vector<std::u16string_view>& pieces)
{
    TextConverter converter(real_dictionary(), options);
    return finished(converter, pieces);
}

std::string converted_by_command_line(const ConversionOptions& options, std::u16string_view text)
{
    cli::ConvertOptions command;
    command.conversion = options;
    command.from_encoding = TextEncoding::Utf8;
    std::istringstream in(utf8::encode(text));
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(cli::run_convert(real_dictionary(), command, in, out, err), cli::ExitStatus::Success) << err.str();
    return out.str();
}

TEST(ConversionDifferential, EngineAndCommandLineWriteWhatTheLiteralRuleWrites)
{
    ASSERT_TRUE(real_dictionary().has_phrase_table()) << "the compiled pinyin data is missing";
    RandomTexts random(16);
    for (int round = 0; round < 12; ++round) {
        const std::u16string text = random.text(30);
        const auto pieces = random.pieces(text);
        for (LookupKind kind : kAllLookupKinds)
            for (const bool by_words : {true, false})
                for (const bool keep : {true, false}) {
                    const ConversionOptions options{.read = {kind}, .segment = {by_words}, .layout = {keep}};
                    const std::string expected =
                        utf8::encode(literal::convert_lines(real_texts(), lookup_kind_name(kind), text, by_words, keep));
                    const std::string engine = converted_by_engine(options, pieces);
                    ASSERT_EQ(engine, expected) << utf8::encode(text);
                    ASSERT_EQ(converted_by_command_line(options, text), engine) << utf8::encode(text);
                }
    }
}

// Lines in blocks of a few units on several threads: byte for byte what one
// converter writes, in every form, lines longer than a block included; and
// stopped early, what one converter fed as much writes.
TEST(ConversionDifferential, BlocksOnSeveralThreadsWriteWhatOneConverterWrites)
{
    ASSERT_TRUE(real_dictionary().has_phrase_table()) << "the compiled pinyin data is missing";
    const auto form = [](auto change) {
        ConversionOptions options;
        change(options);
        return options;
    };
    const ConversionOptions forms[] = {
        form([](ConversionOptions&) {}),
        form([](ConversionOptions& o) { o.segment.by_words = false; }),
        form([](ConversionOptions& o) { o.read.kind = LookupKind::Wubi86, o.layout.keep_non_chinese = true; }),
        form([](ConversionOptions& o) { o.read.tones = ToneStyle::Numbers, o.read.sandhi = true; }),
        form([](ConversionOptions& o) { o.read.script = ReadingScript::Zhuyin; }),
        form([](ConversionOptions& o) { o.read.names = true; }),
        form([](ConversionOptions& o) { o.layout.format = OutputFormat::Text; }),
        form([](ConversionOptions& o) { o.layout.format = OutputFormat::Ruby; }),
    };
    RandomTexts random(18);
    for (int round = 0; round < 10; ++round) {
        std::u16string text;
        for (int line = 0; line < 12; ++line) text += random.text(line % 4 == 3 ? 60 : 8) + u"\n";
        const auto pieces = random.pieces(text);
        const std::vector<std::u16string_view> first_half(pieces.begin(), pieces.begin() + pieces.size() / 2);
        for (const ConversionOptions& options : forms) {
            const std::string whole = converted_by_engine(options, pieces);
            TextConverter one(real_dictionary(), options);
            const std::string stopped = fed(one, first_half);
            for (const std::size_t block_units : {1, 5, 40}) {
                ParallelTextConverter parallel(real_dictionary(), options, 3, block_units);
                ASSERT_EQ(finished(parallel, pieces), whole) << block_units << ' ' << utf8::encode(text);
                ParallelTextConverter stopping(real_dictionary(), options, 2, block_units);
                std::string stopped_early = fed(stopping, first_half);
                stopping.convert_fed_so_far();
                ASSERT_EQ(stopped_early + output_of(stopping), stopped)
                    << block_units << ' ' << utf8::encode(text);
            }
        }
    }
}

// The window's areas hold lines apart by LF and no CR; its rule is the
// literal one of lines ended by CR LF.
TEST(ConversionDifferential, TheWindowWritesWhatTheLiteralRuleWrites)
{
    RandomTexts random(17);
    for (int round = 0; round < 12; ++round) {
        std::u16string text = random.text(30);
        std::erase(text, u'\r');
        std::u16string crlf_text;
        for (char16_t unit : text) crlf_text += unit == u'\n' ? std::u16string(u"\r\n") : std::u16string(1, unit);
        for (LookupKind kind : kAllLookupKinds) {
            QString expected = QString::fromStdU16String(literal::convert_text(real_texts(), lookup_kind_name(kind), crlf_text));
            expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            ConversionOptions options;
            options.read.kind = kind;
            ASSERT_EQ(convert_batch_text(real_dictionary(), options, QString::fromStdU16String(text)), expected)
                << utf8::encode(text);
        }
    }
}

}  // namespace
}  // namespace zivaro
