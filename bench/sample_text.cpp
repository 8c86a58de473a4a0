#include "bench/sample_text.h"

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "dictionary/cp936.h"
#include "dictionary/utf8.h"

namespace zivaro::bench {

namespace {

struct CharacterPools {
    std::vector<char16_t> level1;  // GB2312 level 1: lead bytes B0 to D7
    std::vector<char16_t> level2;  // GB2312 level 2: lead bytes D8 to F7
    std::vector<char16_t> rare;    // the rest of GBK
};

// Every character the pinyin dictionary holds, in the order of its lines: the
// browser's characters of each syllable of each letter.
std::vector<char16_t> characters_with_readings(const Dictionary& dictionary)
{
    std::vector<char16_t> characters;
    for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
        for (const std::u16string& syllable : dictionary.syllables_of_letter(letter, SIZE_MAX)) {
            for (const ToneCharacter& c : dictionary.characters_of_syllable(syllable, SIZE_MAX)) {
                characters.push_back(c.character.front());
            }
        }
    }
    return characters;
}

CharacterPools pools_of(const Dictionary& dictionary)
{
    std::vector<bool> seen(0x10000, false);
    CharacterPools pools;
    for (char16_t c : characters_with_readings(dictionary)) {
        if (seen[c]) continue;
        seen[c] = true;
        const cp936::Encoded e = cp936::encode(c);
        if (!e.is_two_byte()) continue;
        const bool in_gb2312 = e.bytes[1] >= 0xA1;
        if (in_gb2312 && e.bytes[0] >= 0xB0 && e.bytes[0] <= 0xD7) {
            pools.level1.push_back(c);
        } else if (in_gb2312 && e.bytes[0] >= 0xD8 && e.bytes[0] <= 0xF7) {
            pools.level2.push_back(c);
        } else {
            pools.rare.push_back(c);
        }
    }
    return pools;
}

constexpr std::u16string_view kPunctuation = u"，，，，。。。、、；：？！“”（）《》";
constexpr std::u16string_view kDigits = u"0123456789";

}  // namespace

std::string sample_text(const Dictionary& dictionary, std::size_t size, SampleEncoding encoding)
{
    const std::size_t bytes_per_character = encoding == SampleEncoding::Gbk ? 2 : 3;
    const CharacterPools pools = pools_of(dictionary);
    std::mt19937 random(20240611);
    const auto pick = [&random](const auto& pool) {
        return pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random)];
    };
    std::uniform_int_distribution<int> per_mille(0, 999);
    std::uniform_int_distribution<int> line_length(20, 90);

    std::u16string text;
    std::size_t encoded_size = 0;
    while (encoded_size < size) {
        const int length = line_length(random);
        for (int i = 0; i < length; ++i) {
            // Shares per thousand, roughly those of modern prose.
            const int p = per_mille(random);
            const char16_t c = p < 850   ? pick(pools.level1)
                               : p < 856 ? pick(pools.level2)
                               : p < 857 ? pick(pools.rare)
                               : p < 980 ? pick(kPunctuation)
                                         : pick(kDigits);
            text.push_back(c);
            encoded_size += c < 0x80 ? 1 : bytes_per_character;
        }
        text.push_back(u'\n');
        ++encoded_size;
    }
    return encoding == SampleEncoding::Gbk ? cp936::encode(text) : utf8::encode(text);
}

}  // namespace zivaro::bench
