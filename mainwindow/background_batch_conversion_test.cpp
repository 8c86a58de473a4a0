/*
 * Checks that the pieces, joined in order, equal a direct convert_batch_text for long texts with
 * and without line breaks and for an empty text, under each lookup kind, and that the object may
 * be destroyed with pieces untaken.
 */
#include "mainwindow/background_batch_conversion.h"

#include <gtest/gtest.h>

#include "mainwindow/batch_text.h"
#include "mainwindow/testing/small_dictionary.h"

namespace zivaro {
namespace {

using testing_support::small_dictionary;

// Long enough for the converter to take it in several pieces.
QString long_text(const QString& line_end)
{
    return (u"中国 A\U0001F600中"_qs + line_end).repeated(40'000);
}

TEST(BackgroundBatchConversion, HandsOverThePanelsConversionInSeveralPieces)
{
    const Dictionary d = small_dictionary();
    for (const QString& input : {long_text(u"\n"_qs), long_text(QString()), QString()}) {
        for (const LookupKind kind : kAllLookupKinds) {
            ConversionOptions options;
            options.read.kind = kind;
            BackgroundBatchConversion conversion(d, options, input);
            QString joined;
            int pieces = 0;
            while (const std::optional<QString> piece = conversion.next_piece()) {
                joined += *piece;
                ++pieces;
            }
            EXPECT_EQ(joined, convert_batch_text(d, options, input)) << input.size();
            EXPECT_EQ(conversion.take_all_pieces().join(QString()), joined) << input.size();
            // Each repeat is 7 or 8 UTF-16 units, so the long texts hold 280,000 and 320,000 and
            // must come in three pieces or more; the empty text still yields one.
            EXPECT_GT(pieces, input.size() > 100'000 ? 2 : 0) << input.size();
            EXPECT_FALSE(conversion.next_piece().has_value());
        }
    }
}

TEST(BackgroundBatchConversion, CanBeLeftBeforeItsPiecesAreTaken)
{
    const Dictionary d = small_dictionary();
    // Only one piece is taken; the destructor must then join the worker with pieces still queued.
    BackgroundBatchConversion conversion(d, ConversionOptions{}, long_text(u"\n"_qs));
    EXPECT_TRUE(conversion.next_piece().has_value());
}

}  // namespace
}  // namespace zivaro
