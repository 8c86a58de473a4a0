// The registry of answer kinds: what every part of the program takes its
// kinds from must be whole and unambiguous.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dictionary/answer_kinds.h"
#include "dictionary/utf8.h"

namespace zivaro {
namespace {

// Terminal columns of a UTF-8 text: Han characters take two.
std::size_t terminal_columns(std::string_view text)
{
    std::size_t columns = 0;
    for (char16_t unit : utf8::decode(text)) columns += unit >= 0x1100 ? 2 : 1;
    return columns;
}

bool is_lowercase_ascii_key(std::string_view key)
{
    if (key.empty()) return false;
    for (char c : key) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

TEST(AnswerKinds, EveryEntryIsComplete)
{
    for (const AnswerKind& entry : kAnswerKinds) {
        SCOPED_TRACE(std::string(entry.key));
        EXPECT_TRUE(is_lowercase_ascii_key(entry.key)) << "a key is typed on command lines and read as JSON";
        EXPECT_FALSE(entry.name.empty());
        // The command line's answer lines start where the labels end.
        EXPECT_EQ(terminal_columns(entry.label), 8U) << entry.label;
        EXPECT_FALSE(entry.code_name.empty());
        EXPECT_FALSE(entry.code_written.empty());
        EXPECT_FALSE(entry.code_not_found.empty());
        const bool stored = entry.value != AnswerValue::Quwei;
        EXPECT_EQ(!entry.data_file.empty(), stored) << "a stored kind needs a data file, a computed one none";
        EXPECT_EQ(entry.beyond_gbk_column.has_value(), stored);
        EXPECT_EQ(entry.code_table.has_value(), entry.value == AnswerValue::Codes);
    }
}

TEST(AnswerKinds, KeysNamesFilesAndSlotsAreUnique)
{
    std::set<std::string_view> keys;
    std::set<std::u16string_view> names;
    std::set<std::string_view> labels;
    std::set<std::string_view> files;
    std::set<std::size_t> columns;
    std::set<std::size_t> tables;
    for (const AnswerKind& entry : kAnswerKinds) {
        EXPECT_TRUE(keys.insert(entry.key).second) << entry.key;
        EXPECT_TRUE(names.insert(entry.name).second) << entry.key;
        EXPECT_TRUE(labels.insert(entry.label).second) << entry.key;
        if (!entry.data_file.empty()) {
            EXPECT_TRUE(files.insert(entry.data_file).second) << entry.key;
        }
        if (entry.beyond_gbk_column) {
            EXPECT_TRUE(columns.insert(*entry.beyond_gbk_column).second) << entry.key;
        }
        if (entry.code_table) {
            EXPECT_TRUE(tables.insert(*entry.code_table).second) << entry.key;
        }
    }
    // The slots are indexes into arrays of these sizes: dense from zero.
    ASSERT_EQ(columns.size(), kBeyondGbkColumnCount);
    if (!columns.empty()) {
        EXPECT_EQ(*columns.rbegin(), kBeyondGbkColumnCount - 1);
    }
    ASSERT_EQ(tables.size(), kCodeTableCount);
    if (!tables.empty()) {
        EXPECT_EQ(*tables.rbegin(), kCodeTableCount - 1);
    }
}

TEST(AnswerKinds, FoundByExactKeyOrNameOnly)
{
    for (const AnswerKind& entry : kAnswerKinds) {
        EXPECT_EQ(answer_kind_from_key(entry.key), entry.kind);
        EXPECT_EQ(answer_kind_from_name(entry.name), entry.kind);
        EXPECT_EQ(&answer_kind(entry.kind), &entry);
    }
    for (std::string_view other : {"", "Pinyin", "pinyin ", "wubi", "zhuyin"}) {
        EXPECT_EQ(answer_kind_from_key(other), std::nullopt) << other;
    }
    for (std::u16string_view other : {u"", u"拼 音", u"86 五笔", u"区位码"}) {
        EXPECT_EQ(answer_kind_from_name(other), std::nullopt);
    }
}

}  // namespace
}  // namespace zivaro
