// The table of conversion cases through the core: each text whole and in
// pieces, with the forms the core refuses and the page a page form is framed in.
#include <gtest/gtest.h>

#include "dictionary/conversion/output_forms.h"
#include "dictionary/conversion/page_frame.h"
#include "dictionary/conversion/testing/conversion_cases.h"
#include "dictionary/conversion/text_converter.h"
#include "dictionary/testing/convert_whole.h"
#include "dictionary/testing/real_data.h"
#include "dictionary/userwords/user_words.h"
#include "dictionary/utf8.h"

namespace zivaro {
namespace {

using testing_support::ConversionCase;
using testing_support::Front;
using testing_support::real_dictionary;

ConversionOptions options_of(const ConversionCase& c)
{
    ConversionOptions options = c.options;
    if (c.words) {
        auto words = std::make_shared<UserWords>();
        EXPECT_TRUE(words->add_text(*c.words, real_dictionary().pinyin_data()).empty()) << c.id;
        options.segment.user_words = std::move(words);
    }
    return options;
}

TEST(ConversionCases, HoldInTheCore)
{
    const std::vector<ConversionCase> cases = testing_support::read_conversion_cases();
    ASSERT_FALSE(cases.empty());
    for (const ConversionCase& c : cases) {
        if (!c.given_by(Front::Core)) continue;
        SCOPED_TRACE(c.id);
        const ConversionOptions options = options_of(c);
        if (c.refusal) {
            EXPECT_EQ(forms_problem(options), *c.refusal);
            continue;
        }
        EXPECT_EQ(forms_problem(options), "");
        const std::u16string text = utf8::decode(c.input);
        for (const std::size_t piece : {0, 1, 3}) {
            EXPECT_EQ(testing_support::convert_in_pieces(real_dictionary(), options, text, piece), *c.output) << "pieces of " << piece;
        }
        // The fronts end the text's last line, which the page keeps.
        if (c.page) {
            ASSERT_TRUE(output_form(options.layout.format).page);
            EXPECT_EQ(page_head(c.title, "UTF-8") + *c.output + "\n" + std::string(page_tail()), *c.page);
        }
    }
}

}  // namespace
}  // namespace zivaro
