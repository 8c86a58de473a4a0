// The compiled data of the Han characters beyond code page 936: what goes
// into the builder comes out of the reader, damaged data is refused whole,
// and the dictionary answers from it where its code page 936 tables cannot.
#include "dictionary/beyond_gbk_data.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "dictionary/beyond_gbk_data_builder.h"
#include "dictionary/beyond_gbk_data_format.h"
#include "dictionary/testing/changed_header.h"
#include "dictionary/dictionary.h"

namespace zivaro {
namespace {

using Values = std::vector<std::string_view>;

std::string small_beyond_gbk_data()
{
    BeyondGbkDataBuilder builder;
    builder.add(LookupKind::Pinyin, U'\U00020000', {"he1"});
    builder.add(LookupKind::Wubi86, U'\U00020000', {"ghab"});
    builder.add(LookupKind::Pinyin, U'㐀', {"qiu1", "qiu4"});
    builder.add(LookupKind::Wubi98, U'㐁', {"glwi"});  // no reading, only a code
    return builder.build();
}

TEST(BeyondGbkData, HoldsWhatWasBuilt)
{
    BeyondGbkData data;
    ASSERT_TRUE(data.adopt(small_beyond_gbk_data()));
    EXPECT_EQ(data.values(LookupKind::Pinyin, U'\U00020000'), (Values{"he1"}));
    EXPECT_EQ(data.values(LookupKind::Wubi86, U'\U00020000'), (Values{"ghab"}));
    EXPECT_EQ(data.values(LookupKind::Pinyin, U'㐀'), (Values{"qiu1", "qiu4"}));
    EXPECT_TRUE(data.values(LookupKind::Wubi86, U'㐀').empty());
    EXPECT_TRUE(data.values(LookupKind::Pinyin, U'㐁').empty());
    EXPECT_EQ(data.values(LookupKind::Wubi98, U'㐁'), (Values{"glwi"}));
    EXPECT_TRUE(data.values(LookupKind::Quwei, U'㐀').empty());
    EXPECT_TRUE(data.values(LookupKind::Pinyin, U'中').empty());  // not held
    EXPECT_EQ(data.characters_with(LookupKind::Pinyin), 2u);
    EXPECT_EQ(data.characters_with(LookupKind::Wubi98), 1u);

    EXPECT_TRUE(BeyondGbkData().values(LookupKind::Pinyin, U'㐀').empty());
    EXPECT_THROW(BeyondGbkDataBuilder().add(LookupKind::Pinyin, U'㐀', {"qiu 1"}), std::invalid_argument);
    EXPECT_THROW(BeyondGbkDataBuilder().add(LookupKind::Quwei, U'㐀', {"0101"}), std::invalid_argument);
}

TEST(BeyondGbkData, DamagedDataIsRefused)
{
    const std::string good = small_beyond_gbk_data();
    using Header = beyond_gbk_data_format::Header;
    const auto with_header = [&](auto change) { return testing_support::with_changed_header<Header>(good, change); };
    std::vector<testing_support::DamagedData> cases = testing_support::common_damage<Header>(good);
    cases.insert(cases.end(), {
        {"more characters than the file holds", with_header([](Header& h) { h.character_count = 1u << 30; })},
        {"characters out of order", with_header([](Header& h) { h.characters = h.columns[0].starts; })},
        {"values longer than their text", with_header([](Header& h) { h.columns[1].text_size = 0; })},
        {"an array out of alignment", with_header([](Header& h) { h.columns[2].starts += 2; })},
    });
    for (const auto& c : cases) {
        BeyondGbkData data;
        EXPECT_FALSE(data.adopt(c.bytes)) << c.name;
        EXPECT_TRUE(data.empty()) << c.name;
    }
}

// The code page 936 tables answer first; a Han character beyond them answers
// from this data, and only when it is the whole text.
TEST(BeyondGbkData, TheDictionaryAnswersFromItBeyondCodePage936)
{
    BeyondGbkData data;
    ASSERT_TRUE(data.adopt(small_beyond_gbk_data()));
    const Dictionary d(u"^中 k^", u"", u"^zhong1=中^^", {}, std::move(data));

    EXPECT_EQ(d.readings(u"\U00020000").value, (std::vector<Reading>{{u"hē"}}));
    EXPECT_EQ(d.readings(u"㐀").value, (std::vector<Reading>{{u"qiū"}, {u"qiù"}}));
    EXPECT_EQ(d.codes(LookupKind::Wubi86, u"\U00020000").value, (std::vector<std::u16string>{u"ghab"}));
    EXPECT_EQ(d.codes(LookupKind::Wubi98, u"\U00020000").outcome, AnswerOutcome::Missing);
    EXPECT_EQ(d.quwei(u"\U00020000").outcome, AnswerOutcome::Missing);  // no GB2312 character
    EXPECT_EQ(d.readings(u"\U00020000中").outcome, AnswerOutcome::Missing);
    EXPECT_EQ(d.readings(u"\U00030000").outcome, AnswerOutcome::Missing);  // Han, but not held
    EXPECT_EQ(d.readings(u"中").value, (std::vector<Reading>{{u"zhōng"}}));
    EXPECT_EQ(d.codes(LookupKind::Wubi86, u"中").value, (std::vector<std::u16string>{u"k"}));
}

}  // namespace
}  // namespace zivaro
