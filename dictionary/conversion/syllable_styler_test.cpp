#include "dictionary/conversion/syllable_styler.h"

#include <gtest/gtest.h>

namespace zivaro {
namespace {

TEST(SyllableStyler, WritesEachToneStyleAndZhuyin)
{
    struct Case {
        std::string_view numbered;
        std::string marks, numbers, none, zhuyin;
    };
    const Case cases[] = {
        {"zhong1", "zhōng", "zhong1", "zhong", "ㄓㄨㄥ"},
        {"guo2", "guó", "guo2", "guo", "ㄍㄨㄛˊ"},
        {"lv4", "lǜ", "lv4", "lü", "ㄌㄩˋ"},
        {"nve4", "nüè", "nve4", "nüe", "ㄋㄩㄝˋ"},
        {"de5", "de", "de5", "de", "˙ㄉㄜ"},
        {"shi4", "shì", "shi4", "shi", "ㄕˋ"},   // zhi chi shi ri zi ci si: the initial alone
        {"ju4", "jù", "ju4", "ju", "ㄐㄩˋ"},     // u after j, q, x is ü
        {"xuan3", "xuǎn", "xuan3", "xuan", "ㄒㄩㄢˇ"},
        {"yun2", "yún", "yun2", "yun", "ㄩㄣˊ"},  // y and w are no initials
        {"you3", "yǒu", "you3", "you", "ㄧㄡˇ"},
        {"wei4", "wèi", "wei4", "wei", "ㄨㄟˋ"},
        {"yong3", "yǒng", "yong3", "yong", "ㄩㄥˇ"},
        {"gui4", "guì", "gui4", "gui", "ㄍㄨㄟˋ"},
        {"er2", "ér", "er2", "er", "ㄦˊ"},
        {"###", "###", "###", "###", "###"},  // no syllable: left as it is
    };
    const SyllableStyler marks(ToneStyle::Marks, ReadingScript::Pinyin);
    const SyllableStyler numbers(ToneStyle::Numbers, ReadingScript::Pinyin);
    const SyllableStyler none(ToneStyle::None, ReadingScript::Pinyin);
    const SyllableStyler zhuyin(ToneStyle::Marks, ReadingScript::Zhuyin);
    for (const Case& c : cases) {
        EXPECT_EQ(marks.styled(c.numbered), c.marks) << c.numbered;
        EXPECT_EQ(numbers.styled(c.numbered), c.numbers) << c.numbered;
        EXPECT_EQ(none.styled(c.numbered), c.none) << c.numbered;
        EXPECT_EQ(zhuyin.styled(c.numbered), c.zhuyin) << c.numbered;
    }
}

}  // namespace
}  // namespace zivaro
