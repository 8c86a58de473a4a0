// The forms beyond one item per character on the real data, the same
// whatever pieces the text comes in. Their cases are rows of
// testing/conversion_cases.json, which every front runs.
#include "dictionary/conversion/form_writer.h"

#include <gtest/gtest.h>

#include "dictionary/conversion/text_converter.h"
#include "dictionary/testing/convert_whole.h"
#include "dictionary/testing/real_data.h"

namespace zivaro {
namespace {

using testing_support::real_dictionary;

ConversionOptions options_of(OutputFormat format, bool sandhi = false, bool names = false)
{
    ConversionOptions options;
    options.layout.format = format;
    options.read.sandhi = sandhi;
    options.read.names = names;
    return options;
}

TEST(FormWriter, GivesTheSameOutputWhateverThePieces)
{
    const std::u16string text = u"西安是陕西的省会。一个不对，看一看好不好\r\n“银行”\U0001F600 ok\r\r\n一";
    for (const bool by_words : {true, false}) {
        for (const OutputFormat format : {OutputFormat::Text, OutputFormat::Annotated, OutputFormat::Ruby}) {
            ConversionOptions options = options_of(format, true);
            options.segment.by_words = by_words;
            const std::string whole = testing_support::convert_in_pieces(real_dictionary(), options, text);
            for (std::size_t piece : {1, 2, 3, 7}) {
                EXPECT_EQ(testing_support::convert_in_pieces(real_dictionary(), options, text, piece), whole) << "pieces of " << piece << ", by words " << by_words;
            }
        }
    }
}

}  // namespace
}  // namespace zivaro
