// The forms beyond one item per character, on the real data: formats, sandhi,
// names, and the same output whatever pieces the text comes in.
#include "dictionary/conversion/form_writer.h"

#include <gtest/gtest.h>

#include "dictionary/conversion/text_converter.h"
#include "dictionary/testing/real_data.h"
#include "dictionary/utf8.h"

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

// Fed in pieces of `piece` units; 0: whole.
std::string convert(const ConversionOptions& options, std::u16string_view text, std::size_t piece = 0)
{
    TextConverter converter(real_dictionary(), options);
    if (piece == 0) piece = text.size() + 1;
    for (std::size_t at = 0; at < text.size(); at += piece) converter.feed(text.substr(at, piece));
    converter.finish();
    return std::string(converter.output());
}

struct Case {
    std::u16string_view input;
    std::string out;
};

void expect_cases(const ConversionOptions& options, std::span<const Case> cases)
{
    for (const Case& c : cases) {
        EXPECT_EQ(convert(options, c.input), c.out) << utf8::encode(c.input);
    }
}

TEST(FormWriter, WritesTextByWordsAsTheStandardAsks)
{
    const Case cases[] = {
        {u"我们一起去看了。他说：“你好！”", "Wǒmen yīqǐ qù kàn le. Tā shuō: \"nǐhǎo!\""},
        {u"西安是陕西的省会。", "Xī'ān shì Shǎnxī de shěnghuì."},  // proper nouns capitalised
        {u"他在北京大学读书", "Tā zài Běijīng Dàxué dúshū"},     // each word of a proper noun apart
        {u"中华人民共和国成立了", "Zhōnghuá Rénmín Gònghéguó chénglì le"},
        {u"价格3.14元，共2件", "Jiàgé 3.14 yuán, gòng 2 jiàn"},  // ASCII kept, spaced off syllables
        {u"用Python写（很快）", "Yòng Python xiě (hěn kuài)"},
        {u"天安门\r\n长城", "Tiān'ānmén\r\nChángchéng"},  // every line starts a sentence
        {u"好……吧", "Hǎo... ba"},                          // …… is one mark
        {u"", ""},
    };
    expect_cases(options_of(OutputFormat::Text), cases);
}

TEST(FormWriter, AnnotatesEachCharacterAndKeepsTheRest)
{
    expect_cases(options_of(OutputFormat::Annotated), std::initializer_list<Case>{
                                                          {u"中国", "中(zhōng)国(guó)"},
                                                          {u"银行 ok，\n", "银(yín)行(háng) ok，\n"},
                                                      });
    expect_cases(options_of(OutputFormat::Ruby),
                 std::initializer_list<Case>{
                     {u"中国", "<ruby>中<rt>zhōng</rt></ruby><ruby>国<rt>guó</rt></ruby>"},
                     {u"<a href='x'>&\"", "&lt;a href=&#39;x&#39;&gt;&amp;&quot;"},
                     {u"\U0001F600", "\U0001F600"},
                 });
    // Character by character no word is looked up: 行 reads as it does alone.
    ConversionOptions by_character = options_of(OutputFormat::Annotated);
    by_character.segment.by_words = false;
    expect_cases(by_character, std::initializer_list<Case>{{u"银行 ok，\n", "银(yín)行(xíng) ok，\n"}});
}

// The Han characters code page 936 lacks (extension A in the BMP, extension B
// beyond it) read in every form as in the items, from their own data.
TEST(FormWriter, ReadsTheHanCharactersBeyondGbkAsTheItemsDo)
{
    const std::u16string_view text = u"中\U00020000\u3400国";
    ASSERT_EQ(convert(options_of(OutputFormat::Items), text), "zhōng hē qiū guó ");
    struct FormCase {
        ConversionOptions options;
        std::string out;
    };
    ConversionOptions zhuyin = options_of(OutputFormat::Annotated);
    zhuyin.read.script = ReadingScript::Zhuyin;
    ConversionOptions by_character = options_of(OutputFormat::Ruby);
    by_character.segment.by_words = false;
    const FormCase cases[] = {
        {options_of(OutputFormat::Text), "Zhōng hē qiū guó"},
        {options_of(OutputFormat::Annotated), "中(zhōng)\U00020000(hē)\u3400(qiū)国(guó)"},
        {zhuyin, "中(ㄓㄨㄥ)\U00020000(ㄏㄜ)\u3400(ㄑㄧㄡ)国(ㄍㄨㄛˊ)"},
        {by_character, "<ruby>中<rt>zhōng</rt></ruby><ruby>\U00020000<rt>hē</rt></ruby>"
                       "<ruby>\u3400<rt>qiū</rt></ruby><ruby>国<rt>guó</rt></ruby>"},
    };
    for (const FormCase& c : cases) {
        EXPECT_EQ(convert(c.options, text), c.out);
        EXPECT_EQ(convert(c.options, text, 1), c.out) << "in pieces of one unit";
    }
}

TEST(FormWriter, SpeaksYiAndBuWithTheToneBeforeTheNextSyllable)
{
    const Case cases[] = {
        {u"一个不对", "yí gè bú duì "},
        {u"一起", "yì qǐ "},
        {u"不好", "bù hǎo "},
        {u"看一看好不好", "kàn yi kàn hǎo bu hǎo "},  // between a doubled word: neutral
        {u"第一十一统一了", "dì yī shí yī tǒng yī le "},  // counting or ending a word: yī
        {u"一百", "yì bǎi "},
        {u"一", "yī "},                                   // nothing after it
        {u"不。", "bù ### "},
    };
    expect_cases(options_of(OutputFormat::Items, true), cases);
    // Sandhi looks across the pieces a text comes in.
    EXPECT_EQ(convert(options_of(OutputFormat::Items, true), u"一个不对", 1), "yí gè bú duì ");
}

TEST(FormWriter, ReadsEachLineAsANameWithItsSurname)
{
    const Case items[] = {
        {u"单田芳\n曾国藩\n解缙\n仇英\n区志坚\n朴槿惠", "shàn tián fāng \nzēng guó fān \nxiè jìn \nqiú yīng \nōu zhì jiān \npiáo jǐn huì "},
        {u"查良镛\n乐嘉\n盖聂\n尉迟恭\n王五", "zhā liáng yōng \nyuè jiā \ngě niè \nyù chí gōng \nwáng wǔ "},
    };
    expect_cases(options_of(OutputFormat::Items, false, true), items);
    // The name's parts, not the words of the table, say where its capitals go.
    const Case text[] = {{u"单田芳\n欧阳修\n王\n司马光", "Shàn Tiánfāng\nŌuyáng Xiū\nWáng\nSīmǎ Guāng"}};
    expect_cases(options_of(OutputFormat::Text, false, true), text);
    EXPECT_EQ(convert(options_of(OutputFormat::Text, false, true), u"尉迟敬德\n单田芳", 1), "Yùchí Jìngdé\nShàn Tiánfāng");
}

TEST(FormWriter, GivesTheSameOutputWhateverThePieces)
{
    const std::u16string text = u"西安是陕西的省会。一个不对，看一看好不好\r\n“银行”\U0001F600 ok\r\r\n一";
    for (const bool by_words : {true, false}) {
        for (const OutputFormat format : {OutputFormat::Text, OutputFormat::Annotated, OutputFormat::Ruby}) {
            ConversionOptions options = options_of(format, true);
            options.segment.by_words = by_words;
            const std::string whole = convert(options, text);
            for (std::size_t piece : {1, 2, 3, 7}) {
                EXPECT_EQ(convert(options, text, piece), whole) << "pieces of " << piece << ", by words " << by_words;
            }
        }
    }
}

}  // namespace
}  // namespace zivaro
