// The compiled pinyin data: what goes into the builder comes out of the
// reader, and damaged data is refused whole, never read out of bounds.
#include "dictionary/pinyin_data.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "dictionary/pinyin_data_builder.h"
#include "dictionary/pinyin_data_format.h"
#include "dictionary/testing/changed_header.h"

namespace zivaro {
namespace {

std::string small_pinyin_data()
{
    PinyinDataBuilder builder;
    builder.add_character(u'行', {"xing2", "hang2", "heng2"});
    builder.add_character(u'银', {"yin2"});
    builder.add_character(u'长', {"chang2", "zhang3"});
    builder.add_character(u'行', {"hang2"});  // a second entry is ignored
    builder.add_word(u"银行", {"yin2", "hang2"});
    builder.add_word(u"行长", {"hang2", "zhang3"});
    builder.add_word(u"银行行长", {"yin2", "hang2", "hang2", "zhang3"});
    builder.add_word(u"银行", {"yin2", "xing2"});  // a second entry is ignored
    return builder.build();
}

std::vector<std::string> readings_of(const PinyinData& data, std::span<const PinyinData::ReadingId> ids)
{
    std::vector<std::string> readings;
    for (PinyinData::ReadingId id : ids) readings.emplace_back(data.reading(id));
    return readings;
}

TEST(PinyinData, HoldsWhatWasBuilt)
{
    PinyinData data;
    ASSERT_TRUE(data.adopt(small_pinyin_data()));
    EXPECT_EQ(readings_of(data, data.ranked_readings(u'行')), (std::vector<std::string>{"xing2", "hang2", "heng2"}));
    EXPECT_TRUE(data.ranked_readings(u'中').empty());
    EXPECT_EQ(data.reading(data.reading_id("zhang3")), "zhang3");
    EXPECT_EQ(data.reading_id("guo5"), PinyinData::kNoReading);
    EXPECT_EQ(data.longest_word(), 4u);

    const auto word = data.word_of(u"银行");
    ASSERT_TRUE(word.has_value());
    EXPECT_EQ(readings_of(data, data.word_readings(*word)), (std::vector<std::string>{"yin2", "hang2"}));
    EXPECT_FALSE(data.word_of(u"银行行").has_value());  // a prefix of a word is none
    EXPECT_FALSE(data.word_of(u"银").has_value());

    std::vector<std::size_t> lengths;
    std::vector<std::uint32_t> words;
    data.for_each_word_at(u"银行行长们", [&](std::size_t length, std::uint32_t found) {
        lengths.push_back(length);
        words.push_back(found);
    });
    EXPECT_EQ(lengths, (std::vector<std::size_t>{2, 4}));
    EXPECT_EQ(words, (std::vector<std::uint32_t>{*word, *data.word_of(u"银行行长")}));
}

// The bits of the proper nouns' capitals lie across the array's 64-bit words:
// each word's own come back wherever its readings start.
TEST(PinyinData, KeepsWhereProperNounsBeginAWord)
{
    PinyinDataBuilder builder;
    builder.add_character(u'甲', {"jia3"});
    std::vector<std::pair<std::u16string, std::uint32_t>> words;
    for (char16_t c = u'一'; c < u'一' + 40; ++c) {
        const std::u16string word{c, u'甲', u'甲'};
        const std::uint32_t capitals = (c % 4 == 0 ? 0u : 1u) | (c % 3 == 0 ? 4u : 0u);
        builder.add_word(word, {"jia3", "jia3", "jia3"}, capitals);
        words.emplace_back(word, capitals);
    }
    PinyinData data;
    ASSERT_TRUE(data.adopt(builder.build()));
    for (const auto& [word, capitals] : words) {
        const auto id = data.word_of(word);
        ASSERT_TRUE(id.has_value());
        EXPECT_EQ(data.word_capitals(*id), capitals) << static_cast<int>(word[0]);
    }
    EXPECT_EQ(data.word_capitals(static_cast<std::uint32_t>(words.size())), 0u);  // no such word
}

TEST(PinyinData, EmptyDataKnowsNothing)
{
    const PinyinData none;
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(none.ranked_readings(u'行').empty());
    EXPECT_FALSE(none.word_of(u"银行").has_value());

    PinyinData built;
    ASSERT_TRUE(built.adopt(PinyinDataBuilder().build()));
    EXPECT_FALSE(built.empty());
    EXPECT_FALSE(built.word_of(u"银行").has_value());
}

TEST(PinyinData, TheBuilderRefusesWhatTheReaderCouldNotHold)
{
    PinyinDataBuilder builder;
    EXPECT_THROW(builder.add_word(u"银", {"yin2"}), std::invalid_argument);                      // not a word
    EXPECT_THROW(builder.add_word(u"银行", {"yin2"}), std::invalid_argument);                    // a reading short
    EXPECT_THROW(builder.add_word(u"\U0001F600行", {"a1", "b2", "c3"}), std::invalid_argument);  // outside the BMP
    EXPECT_THROW(builder.add_word(u"银行", {"yin2", "hang2"}, 4), std::invalid_argument);        // a capital past the end
    EXPECT_THROW(builder.add_character(u'行', std::vector<std::string>(16, "xing2")), std::invalid_argument);
}

// Every kind of damage makes the whole file unusable rather than half read.
TEST(PinyinData, DamagedDataIsRefused)
{
    const std::string good = small_pinyin_data();
    using Header = pinyin_data_format::Header;
    const auto with_header = [&](auto change) { return testing_support::with_changed_header<Header>(good, change); };
    std::vector<testing_support::DamagedData> cases = testing_support::common_damage<Header>(good);
    cases.insert(cases.end(), {
        {"an array past the end", with_header([](Header& h) { h.trie = h.file_size; })},
        {"an array out of alignment", with_header([](Header& h) { h.rank_index += 2; })},
        {"readings longer than their text", with_header([](Header& h) { h.reading_text_size = 0; })},
        {"a rank past the reading ids", with_header([](Header& h) { h.rank_id_count = 0; })},
        {"capitals past the end", with_header([](Header& h) { h.word_capitals = h.file_size; })},
    });
    for (const auto& c : cases) {
        PinyinData data;
        EXPECT_FALSE(data.adopt(c.bytes)) << c.name;
        EXPECT_TRUE(data.empty()) << c.name;
    }
}

// A reading id past the readings spoils only its word, however the check
// is made.
TEST(PinyinData, AWordOfAnUnknownReadingHasNoneAndTheOthersKeepTheirs)
{
    std::string bytes = small_pinyin_data();
    pinyin_data_format::Header header;
    std::memcpy(&header, bytes.data(), sizeof header);
    const PinyinData::ReadingId unknown = 0xFFFE;
    std::memcpy(bytes.data() + header.word_reading_ids, &unknown, sizeof unknown);
    binary_layout::seal<pinyin_data_format::Header>(bytes);  // as a faulty writer would leave it
    PinyinData data;
    ASSERT_TRUE(data.adopt(bytes));
    std::size_t spoiled = 0;
    for (const PinyinData::Word& word : data.words()) {
        const auto readings = data.word_readings(word.id);
        if (readings.empty()) {
            ++spoiled;
            continue;
        }
        EXPECT_EQ(readings.size(), word.text.size());
        for (const PinyinData::ReadingId id : readings) EXPECT_LT(id, data.reading_count());
    }
    EXPECT_EQ(spoiled, 1u);
}

TEST(PinyinData, AFileIsReadOrRefusedWithTheReason)
{
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "zivaro-pinyin-data";
    std::filesystem::create_directories(folder);
    const std::string bytes = small_pinyin_data();
    {
        std::ofstream(folder / "good.bin", std::ios::binary) << bytes;
        std::ofstream(folder / "bad.bin", std::ios::binary) << "not compiled data at all, but long enough to read";
        std::string damaged = bytes;
        damaged[damaged.size() - 1] ^= 0x01;
        std::ofstream(folder / "damaged.bin", std::ios::binary) << damaged;
    }
    PinyinData data;
    EXPECT_EQ(data.open(folder / "good.bin"), std::nullopt);
    EXPECT_TRUE(data.word_of(u"行长").has_value());
    PinyinData moved = std::move(data);  // the bytes move with it
    EXPECT_TRUE(moved.word_of(u"行长").has_value());

    EXPECT_EQ(data.open(folder / "missing.bin"), "No such file or directory");
    EXPECT_EQ(data.open(folder), "Is a directory");
    EXPECT_EQ(data.open(folder / "bad.bin"),
              "it is not compiled pinyin data of version " + std::to_string(pinyin_data_format::kVersion));
    EXPECT_EQ(data.open(folder / "damaged.bin"), "it is damaged: its checksum does not match its contents");
    EXPECT_TRUE(data.empty());
    std::filesystem::remove_all(folder);
}

// Ends a child that hangs; Windows has no alarm, and the test's own time
// limit does it there.
void stop_after_a_minute()
{
#ifndef _WIN32
    ::alarm(60);
#endif
}

// Runs `use` in a child process that must end normally within a while: a
// crash or a hang fails the test instead of taking the whole suite down.
void expect_ends_normally(const std::function<void()>& use)
{
    EXPECT_EXIT(
        {
            stop_after_a_minute();
            use();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// What else may lie where the data should: refused unread, naming why, and
// never stopping the program (a pipe would wait for a writer for ever).
TEST(PinyinData, WhatIsNoDataFileIsRefusedBeforeItIsRead)
{
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "zivaro-pinyin-strange";
    std::filesystem::create_directories(folder);
    {
        std::ofstream(folder / "huge.bin", std::ios::binary) << small_pinyin_data();
    }
    std::filesystem::resize_file(folder / "huge.bin", PinyinData::kLargestPinyinData + 1);  // sparse: quick
    struct Case {
        const char* name;
        const char* problem;
    };
    std::vector<Case> cases{{"huge.bin", "File too large"}};
#ifndef _WIN32  // Windows keeps no pipes among the files
    ASSERT_EQ(::mkfifo((folder / "pipe.bin").c_str(), 0600), 0);
    cases.push_back({"pipe.bin", "not a regular file"});
#endif
    for (const Case& c : cases) {
        expect_ends_normally([&] {
            PinyinData data;
            if (data.open(folder / c.name) != c.problem || !data.empty()) std::exit(1);
        });
    }
    std::filesystem::remove_all(folder);
}

// Rewritten in place while a program uses it (cp over it, an update): the
// program goes on with what it read.
TEST(PinyinData, AFileRewrittenWhileInUseLeavesTheDataWhole)
{
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "zivaro-pinyin-rewritten.bin";
    const std::string bytes = small_pinyin_data();
    for (const std::size_t kept : {std::size_t{0}, bytes.size() / 2}) {
        std::ofstream(file, std::ios::binary) << bytes;
        expect_ends_normally([&] {
            PinyinData data;
            if (data.open(file)) std::exit(1);
            std::filesystem::resize_file(file, kept);
            std::ofstream(file, std::ios::binary | std::ios::app) << "a new version being written";
            if (readings_of(data, data.ranked_readings(u'行')) != std::vector<std::string>{"xing2", "hang2", "heng2"}) {
                std::exit(1);
            }
            if (!data.word_of(u"银行行长").has_value()) std::exit(1);
        });
    }
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace zivaro
