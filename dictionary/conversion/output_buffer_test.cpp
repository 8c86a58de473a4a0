// The converter's output: pieces of every kind land in order, runs append to
// what is there, a piece longer than its counted room makes more, and buffers
// swap without losing a byte.
#include "dictionary/conversion/output_buffer.h"

#include <gtest/gtest.h>

namespace zivaro {
namespace {

TEST(OutputBuffer, KeepsEveryPieceInOrderAcrossRuns)
{
    OutputBuffer out;
    const std::string padded = std::string("zhōng") + std::string(OutputBuffer::kShortCopy, '\0');
    {
        OutputBuffer::Cursor cursor(out, 2 * OutputBuffer::kShortCopy + 8);
        cursor.put_short(std::string_view(padded).substr(0, 6));
        cursor.put(' ');
        cursor.put_code_point(U'中');
        cursor.put_short(std::string_view(padded).substr(0, 6));
    }
    out.append("\r\n");
    EXPECT_EQ(out.bytes(), "zhōng 中zhōng\r\n");
    out.clear();
    EXPECT_EQ(out.bytes(), "");
}

TEST(OutputBuffer, APieceLongerThanItsRoomMakesMore)
{
    OutputBuffer out;
    out.append("<");
    const std::string long_piece(1000, 'x');
    {
        // Room for three short pieces; the long one in the middle takes more.
        OutputBuffer::Cursor cursor(out, 3 * 4);
        cursor.put("ab");
        cursor.put_counted(long_piece, 4);
        cursor.put_counted("cd", 4);
    }
    EXPECT_EQ(out.bytes(), "<ab" + long_piece + "cd");
}

// Buffers trade their bytes and their room: each goes on writing in the
// other's storage, growing it where the new bytes need more.
TEST(OutputBuffer, SwappedBuffersGoOnInEachOthersStorage)
{
    OutputBuffer small;
    OutputBuffer large;
    small.append("abc");
    const std::string long_piece(5000, 'x');
    large.append(long_piece);
    small.swap(large);
    EXPECT_EQ(small.bytes(), long_piece);
    EXPECT_EQ(large.bytes(), "abc");
    large.append(long_piece);
    small.clear();
    small.append("de");
    EXPECT_EQ(large.bytes(), "abc" + long_piece);
    EXPECT_EQ(small.bytes(), "de");
}

}  // namespace
}  // namespace zivaro
