/*
 * Tells whether a name begins with a surname whose reading differs from its characters' usual
 * ones, from two fixed tables of numbered readings. A set of the characters either table begins
 * with turns most names away with one look. Otherwise the double surnames are searched first, so
 * 长孙 gives zhang3 sun1 before 长 alone could give chang2, and only then the single surnames.
 */
#include "dictionary/conversion/surnames.h"

#include <algorithm>
#include <utility>

#include "dictionary/bmp_unit_set.h"

namespace zivaro {

namespace {

// Single surnames read otherwise than the character mostly is.
constexpr std::array<std::pair<char16_t, std::string_view>, 24> kSingleSurnames{{
    {u'单', "shan4"}, {u'曾', "zeng1"}, {u'解', "xie4"},  {u'仇', "qiu2"},  {u'区', "ou1"},   {u'朴', "piao2"},
    {u'查', "zha1"},  {u'乐', "yue4"},  {u'盖', "ge3"},   {u'覃', "qin2"},  {u'翟', "zhai2"}, {u'缪', "miao4"},
    {u'召', "shao4"}, {u'种', "chong2"}, {u'隗', "wei3"}, {u'肖', "xiao1"}, {u'秘', "bi4"},   {u'繁', "po2"},
    {u'员', "yun4"},  {u'黑', "he4"},   {u'句', "gou1"},  {u'折', "she2"},  {u'尉', "wei4"},  {u'长', "chang2"},
}};

// A double surname's two characters, and the numbered reading of each, in the same order.
struct DoubleSurname {
    std::u16string_view surname;
    std::array<std::string_view, 2> readings;
};

// Double surnames: they take their readings whatever the words of the name.
constexpr std::array<DoubleSurname, 16> kDoubleSurnames{{
    {u"尉迟", {"yu4", "chi2"}},  {u"万俟", {"mo4", "qi2"}},    {u"单于", {"chan2", "yu2"}},
    {u"长孙", {"zhang3", "sun1"}}, {u"令狐", {"ling2", "hu2"}}, {u"澹台", {"tan2", "tai2"}},
    {u"欧阳", {"ou1", "yang2"}}, {u"司马", {"si1", "ma3"}},    {u"诸葛", {"zhu1", "ge3"}},
    {u"上官", {"shang4", "guan1"}}, {u"夏侯", {"xia4", "hou2"}}, {u"皇甫", {"huang2", "fu3"}},
    {u"宇文", {"yu3", "wen2"}},  {u"慕容", {"mu4", "rong2"}},  {u"东方", {"dong1", "fang1"}},
    {u"公孙", {"gong1", "sun1"}},
}};

// The characters a surname above begins with: most names begin with none of
// them, and are answered by one look.
constexpr BmpUnitSet kSurnameStarts = [] {
    // Built at compile time from both tables, so a surname added to either is also a start with no
    // other change.
    BmpUnitSet starts;
    for (const auto& [character, reading] : kSingleSurnames) starts.add(character);
    for (const DoubleSurname& surname : kDoubleSurnames) starts.add(surname.surname[0]);
    return starts;
}();

}  // namespace

std::optional<SurnameReading> surname_reading(char32_t first, char32_t second)
{
    // A name whose first character begins no surname in either table is answered here, without
    // searching either table.
    if (!kSurnameStarts.contains(first)) return std::nullopt;
    // A `second` of 0 matches no entry, since every double surname holds two characters; a lone 单
    // therefore falls through to the single table.
    const auto double_surname = std::ranges::find_if(kDoubleSurnames, [&](const DoubleSurname& s) {
        return s.surname[0] == first && s.surname[1] == second;
    });
    if (double_surname != kDoubleSurnames.end()) return SurnameReading{2, double_surname->readings};
    const auto single = std::ranges::find(kSingleSurnames, first, &std::pair<char16_t, std::string_view>::first);
    // A single surname fills only the first reading, leaving the second empty, with a length of 1.
    if (single != kSingleSurnames.end()) return SurnameReading{1, {single->second, {}}};
    return std::nullopt;
}

}  // namespace zivaro
