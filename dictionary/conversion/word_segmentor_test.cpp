// Pinyin by words: the cases a reader expects of running text, the same result
// however the text arrives, and the fast rule against its literal reading.
#include "dictionary/answer_text.h"
#include "dictionary/conversion/word_segmentor.h"

#include <gtest/gtest.h>

#include <random>

#include "dictionary/dictionary.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/pinyin_data_builder.h"
#include "dictionary/testing/convert_whole.h"
#include "dictionary/testing/literal_lookup.h"
#include "dictionary/testing/real_data.h"
#include "dictionary/utf8.h"

namespace zivaro {
namespace {

using testing_support::real_dictionary;

// The pinyin of a text: items and spaces, its line ends kept.
std::string pinyin_by_words(const Dictionary& dictionary, std::u16string_view text, bool by_words = true)
{
    return utf8::encode(testing_support::convert_whole(dictionary, {.read = {}, .segment = {by_words}, .layout = {}}, text));
}

TEST(PinyinByWords, ReadsRunningTextAsAReaderSaysIt)
{
    ASSERT_FALSE(real_dictionary().pinyin_data().empty()) << "no compiled pinyin data in " << ZIVARO_PROGRAM_DIR;
    struct Case {
        const char16_t* text;
        const char* pinyin;
    };
    const Case cases[] = {
        {u"我们的国家很大，他说明天还要去银行。",
         "wǒ men de guó jiā hěn dà ### tā shuō míng tiān hái yào qù yín háng ### "},
        // Polyphones decided by their words.
        {u"银行", "yín háng "},
        {u"行走", "xíng zǒu "},
        {u"长大", "zhǎng dà "},
        {u"长城", "cháng chéng "},
        {u"重要", "zhòng yào "},
        {u"重新", "chóng xīn "},
        {u"觉得", "jué de "},
        {u"睡觉", "shuì jiào "},
        {u"音乐", "yīn yuè "},
        {u"快乐", "kuài lè "},
        // Particles and neutral tones of running text.
        {u"慢慢地走", "màn màn de zǒu "},
        {u"跑得快", "pǎo de kuài "},
        {u"看着", "kàn zhe "},
        {u"走了", "zǒu le "},
        {u"孩子", "hái zi "},
        {u"他去过北京", "tā qù guo běi jīng "},
        {u"他走过来", "tā zǒu guò lai "},
        {u"草地", "cǎo dì "},
        {u"这条河很长", "zhè tiáo hé hěn cháng "},
        {u"他长得很高", "tā zhǎng de hěn gāo "},
        // The most probable words, not the longest first: 银行|长期, not 银|行长|期;
        // a rare word loses to common ones around it (中的 'hit the target').
        {u"银行长期", "yín háng cháng qī "},
        {u"他在报告中的发言", "tā zài bào gào zhōng de fā yán "},
        {u"他坐在前面的位子上", "tā zuò zài qián miàn de wèi zi shàng "},
        // Rules that look at words: 一起 is no direction verb; a direction word
        // after a verb; 为 'become' and 行 counting lines.
        {u"我们一起去看了", "wǒ men yī qǐ qù kàn le "},
        {u"他一起来就去上班", "tā yī qǐ lái jiù qù shàng bān "},
        {u"他跳下去", "tā tiào xià qu "},
        {u"在过去", "zài guò qù "},
        {u"把水加热为蒸汽", "bǎ shuǐ jiā rè wéi zhēng qì "},
        {u"冰融化为水", "bīng róng huà wéi shuǐ "},
        {u"以人民为中心", "yǐ rén mín wéi zhōng xīn "},
        {u"他为人民服务", "tā wèi rén mín fú wù "},
        {u"一共有三行", "yī gòng yǒu sān háng "},
        {u"他行不行", "tā xíng bù xíng "},
        // Names and terms: surnames before a title or after 姓, readings learned
        // for characters outside every word.
        {u"覃女士", "qín nǚ shì "},
        {u"他姓单", "tā xìng shàn "},
        {u"单一", "dān yī "},
        {u"翟", "zhái "},
        {u"试卷", "shì juàn "},
        {u"蛤蜊", "gé lí "},
        // Citation tones: no tone change of 一 and 不.
        {u"一个不对", "yī gè bù duì "},
        // Characters in no word take their most used reading.
        {u"说", "shuō "},
        {u"着", "zhe "},
        // Other scripts and digits stand between words, never inside one.
        {u"第3章abc银行", "dì ### zhāng ### ### ### yín háng "},
        {u"银 行", "yín xíng "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pinyin_by_words(real_dictionary(), c.text), c.pinyin) << utf8::encode(c.text);
    }
}

// A table where the longest word first and the fewest words part ways: 北京
// is the longer start, but 北 | 京城大学 is one segment fewer than 北京 | 城 |
// 大学; of two cuts as few, the one with the longer first word wins.
TEST(PinyinByWords, TheFewestWordsWinAndATieGoesToTheLongerFirstWord)
{
    PinyinDataBuilder builder;
    for (char16_t c : std::u16string_view(u"北京城大学甲乙丙丁")) builder.add_character(c, {"xi1"});
    builder.add_word(u"北京", {"bei3", "jing1"});
    builder.add_word(u"京城大学", {"jing1", "cheng2", "da4", "xue2"});
    builder.add_word(u"大学", {"da4", "xue2"});
    builder.add_word(u"甲乙", {"a1", "ba1"});
    builder.add_word(u"乙丙", {"ca1", "da1"});
    builder.add_word(u"丙丁", {"e1", "fa1"});
    PinyinData data;
    ASSERT_TRUE(data.adopt(builder.build()));
    const Dictionary dictionary(u"", u"", u"", std::move(data));
    EXPECT_EQ(pinyin_by_words(dictionary, u"北京城大学"), "xī jīng chéng dà xué ");
    EXPECT_EQ(pinyin_by_words(dictionary, u"甲乙丙丁"), "ā bā ē fā ");  // 甲乙 | 丙丁, not 甲 | 乙丙 | 丁
    EXPECT_EQ(pinyin_by_words(dictionary, u"甲乙丙"), "ā bā xī ");      // 甲乙 | 丙 before 甲 | 乙丙
}

// How often words and characters are used decides the cut: the common pair
// of characters wins over a rare word of the same characters, and a counted
// word over its characters apart. A character outside every word takes its
// reading in running text.
TEST(PinyinByWords, CountsDecideTheCutAndTextReadingsTheCharactersAlone)
{
    PinyinDataBuilder builder;
    builder.add_character(u'中', {"zhong1", "zhong4"});
    builder.add_character(u'的', {"de5", "di4"});
    builder.add_character(u'目', {"mu4"});
    builder.add_character(u'翟', {"di2", "zhai2"});
    builder.add_word(u"中的", {"zhong4", "di4"});
    builder.add_word(u"目的", {"mu4", "di4"});
    builder.set_uses(u"中", 300000);
    builder.set_uses(u"的", 2000000);
    builder.set_uses(u"目", 1000);
    builder.set_uses(u"中的", 10);
    builder.set_uses(u"目的", 50000);
    builder.set_text_reading(u'翟', "zhai2");
    PinyinData data;
    ASSERT_TRUE(data.adopt(builder.build()));
    const Dictionary dictionary(u"", u"", u"", std::move(data));
    EXPECT_EQ(pinyin_by_words(dictionary, u"中的"), "zhōng de ");
    EXPECT_EQ(pinyin_by_words(dictionary, u"目的"), "mù dì ");
    EXPECT_EQ(pinyin_by_words(dictionary, u"翟中"), "zhái zhōng ");
    EXPECT_EQ(pinyin_by_words(dictionary, u"翟中", false), "dí zhōng ");  // by character, its most used reading
}

TEST(PinyinByWords, AWordNeverSpansALineBreak)
{
    EXPECT_EQ(pinyin_by_words(real_dictionary(), u"银\r\n行\r\n"), "yín \r\nxíng \r\n");
    EXPECT_EQ(pinyin_by_words(real_dictionary(), u"银\n行"), "yín \nxíng ");
    EXPECT_EQ(pinyin_by_words(real_dictionary(), u"银行\r\n"), "yín háng \r\n");
}

TEST(PinyinByWords, ByCharacterGivesEachItsMostUsedReading)
{
    EXPECT_EQ(pinyin_by_words(real_dictionary(), u"银行长大", false), "yín xíng zhǎng dà ");
}

// A data folder of an older build has no compiled pinyin data: readings come
// in the pinyin file's order and texts are converted character by character.
TEST(PinyinByWords, WithoutCompiledDataTheOlderRulesHold)
{
    const literal::DictionaryTexts texts = literal::read_texts(std::filesystem::path(ZIVARO_PROGRAM_DIR) / kDataFolder);
    const Dictionary older(texts.wubi86, texts.wubi98, texts.pinyin);
    EXPECT_TRUE(older.pinyin_data().empty());
    EXPECT_EQ(pinyin_by_words(older, u"银行"), "yín háng ");
    EXPECT_EQ(pinyin_by_words(older, u"行长"), "háng cháng ");
    EXPECT_EQ(utf8::encode(answer_text(older, LookupKind::Pinyin, u"说")), "shuì  shuō  yuè  ");
}

// The settled units and decided readings of a text fed in pieces.
std::string converted_in_pieces(const PinyinData& data, std::u16string_view line, std::size_t piece)
{
    WordSegmentor words(data);
    std::string out;
    const auto take = [&] {
        const std::u16string_view units = words.settled_units();
        std::size_t from = 0;
        for (const auto& [position, reading] : words.decided()) {
            out += utf8::encode(units.substr(from, position - from)) + "[" + std::string(data.reading(reading)) + "]";
            from = position + 1;
        }
        out += utf8::encode(units.substr(from));
        words.clear_settled();
    };
    for (std::size_t at = 0; at < line.size(); at += piece) {
        words.feed(line.substr(at, piece));
        take();
    }
    words.end_line();
    take();
    return out;
}

TEST(PinyinByWords, TheResultIsTheSameHoweverTheTextArrives)
{
    const PinyinData& data = real_dictionary().pinyin_data();
    const std::u16string line = u"他说明天还要去银行，慢慢地走过来。😀银行长期🀄行走 ab长城";
    const std::string whole = converted_in_pieces(data, line, line.size());
    EXPECT_NE(whole.find("去[yin2][hang2]"), std::string::npos) << whole;
    for (std::size_t piece = 1; piece < line.size(); ++piece) {
        EXPECT_EQ(converted_in_pieces(data, line, piece), whole) << piece;
    }
}

// Small random dictionaries over a few characters, random texts: the fast
// conversion writes exactly what the literal reading of the rule writes.
TEST(PinyinByWords, AgreesWithTheLiteralRuleOnRandomTexts)
{
    const std::vector<std::u16string> alphabet = {u"银", u"行", u"长", u"过", u"来", u"去", u"地", u"上",
                                                  u"下", u"的", u"很", u" ",  u"a",  u"😀",  u"\r", u"\xD83D"};
    const std::vector<std::string> syllables = {"yin2", "hang2", "xing2", "zhang3", "chang2", "guo4", "guo5",
                                                "lai2", "lai5",  "qu4",   "qu5",    "di4",    "de5",  "shang4"};
    std::mt19937 rng(5448);
    const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    const std::u16string hanzi = u"银行长过来去地上下的很";
    for (int round = 0; round < 300; ++round) {
        literal::DictionaryTexts texts = literal::plain_texts(u"", u"", u"");
        texts.has_pinyin_data = true;
        PinyinDataBuilder builder;
        for (char16_t c : hanzi) {
            if (pick(5) == 0) continue;  // some characters have no reading
            std::vector<std::string> readings;
            for (std::size_t n = pick(3) + 1; n > 0; --n) readings.push_back(syllables[pick(syllables.size())]);
            builder.add_character(c, readings);
            texts.ranked[c] = readings;
        }
        for (std::size_t w = pick(8); w > 0; --w) {
            std::u16string word;
            std::vector<std::string> readings;
            for (std::size_t n = pick(4) + 2; n > 0; --n) {
                word.push_back(hanzi[pick(hanzi.size())]);
                readings.push_back(syllables[pick(syllables.size())]);
            }
            builder.add_word(word, readings);
            texts.words.try_emplace(word, readings);
        }
        PinyinData data;
        ASSERT_TRUE(data.adopt(builder.build()));
        const Dictionary fast(u"", u"", u"", std::move(data));
        std::u16string text;
        for (std::size_t n = pick(30); n > 0; --n) text += alphabet[pick(alphabet.size())];
        ASSERT_EQ(testing_support::convert_whole(fast, {}, text), literal::convert_lines(texts, u"拼音", text, true, false))
            << utf8::encode(text);
    }
}

}  // namespace
}  // namespace zivaro
