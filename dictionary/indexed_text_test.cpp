#include "dictionary/indexed_text.h"

#include <gtest/gtest.h>

#include <random>

namespace zivaro {
namespace {

std::optional<std::size_t> plain_find(const std::u16string& text, std::u16string_view needle, std::size_t from)
{
    if (needle.empty()) return std::nullopt;
    const std::size_t at = text.find(needle, from);
    if (at == std::u16string::npos) return std::nullopt;
    return at;
}

// The index must find exactly what a plain search of the text finds.
TEST(IndexedText, AgreesWithPlainSearches)
{
    const std::u16string alphabet = u"^= a中国\U0001F600";  // a surrogate pair too
    std::mt19937 rng(7);
    std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
    for (int round = 0; round < 2000; ++round) {
        std::u16string text;
        // Mostly short texts; now and then one long enough for the counting sort.
        const int length = round % 250 == 0 ? 20000 + round : round % 40;
        for (int n = length; n > 0; --n) text.push_back(alphabet[letter(rng)]);
        const IndexedText indexed(text);
        for (int probe = 0; probe < 20; ++probe) {
            std::u16string needle;
            for (int n = probe % 3 + 1; n > 0; --n) needle.push_back(alphabet[letter(rng)]);
            const std::size_t from = static_cast<std::size_t>(probe) % (text.size() + 2);
            ASSERT_EQ(indexed.find(needle, from), plain_find(text, needle, from));
            const char16_t unit = needle[0];
            const std::size_t before = from == 0 ? std::u16string::npos : text.rfind(unit, from - 1);
            ASSERT_EQ(indexed.last_before(unit, from),
                      before == std::u16string::npos ? std::nullopt : std::optional<std::size_t>(before));
            ASSERT_EQ(indexed.first_from(unit, from), plain_find(text, std::u16string(1, unit), from));
        }
    }
}

TEST(IndexedText, EmptyTextFindsNothing)
{
    const IndexedText empty;
    EXPECT_FALSE(empty.find(u"中"));
    EXPECT_FALSE(empty.last_before(u'^', 5));
    EXPECT_FALSE(empty.first_from(u'^', 0));
    EXPECT_FALSE(IndexedText(u"abc").find(u""));
}

}  // namespace
}  // namespace zivaro
