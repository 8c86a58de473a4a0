// The toolkit pieces as a user sees them: drawn into an image and read back.
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/captioned_frame.h"
#include "platform/colour_button.h"
#include "platform/coloured_line_edit.h"
#include "platform/fonts.h"
#include "platform/label.h"
#include "platform/plain_text_area.h"

namespace zivaro {
namespace {

QImage drawn(QWidget& widget)
{
    return widget.grab().toImage();
}

// The average colour of the middle of an image, away from borders and bevels.
QColor middle_colour(const QImage& image)
{
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = image.height() / 3; y < image.height() * 2 / 3; ++y) {
        for (int x = image.width() / 3; x < image.width() * 2 / 3; ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.red();
            g += c.green();
            b += c.blue();
            ++n;
        }
    }
    return QColor(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
}

bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

int pixels_near(const QImage& image, const QColor& colour, int tolerance)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += near(image.pixelColor(x, y), colour, tolerance) ? 1 : 0;
        }
    }
    return count;
}

TEST(ColourButton, DrawsItsExactColourAndRedrawsWhenItChanges)
{
    QWidget parent;
    auto* button = new ColourButton(QColor(0xC0, 0xFF, 0xFF), &parent);  // light cyan
    button->resize(60, 40);
    EXPECT_EQ(middle_colour(drawn(*button)), QColor(0xC0, 0xFF, 0xFF));

    button->set_colour(Qt::red);
    EXPECT_EQ(button->colour(), QColor(Qt::red));
    EXPECT_EQ(middle_colour(drawn(*button)), QColor(Qt::red));
}

TEST(CaptionedFrame, DrawsItsCaptionInItsColourWhileChildrenKeepTheirs)
{
    QWidget parent;
    auto* frame = new CaptionedFrame(QStringLiteral("选择汉字"), Qt::blue, song_font(10.5, true), &parent);
    frame->resize(200, 80);
    QLabel* child = make_label(QStringLiteral("拼 音:"), Qt::black, song_font(10.5, true), frame);
    child->move(10, 40);

    EXPECT_GT(pixels_near(drawn(*frame), QColor(0, 0, 255), 60), 20);
    EXPECT_EQ(child->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(frame->title(), QStringLiteral("选择汉字"));
}

TEST(ColouredLineEdit, ReadOnlyBoxLetsTheUserSelectButNotChangeItsText)
{
    ColouredLineEdit box(ColouredLineEdit::Access::ReadOnly, Qt::red, song_font(12), nullptr);
    box.setText(QStringLiteral("zhōng  "));
    box.show();
    box.setFocus();
    QTest::keyClicks(&box, QStringLiteral("abc"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("zhōng  "));

    box.selectAll();
    EXPECT_EQ(box.selectedText(), QStringLiteral("zhōng  "));
    EXPECT_EQ(box.alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(box.palette().color(QPalette::Text), QColor(255, 0, 0));
}

TEST(ColouredLineEdit, EditableBoxTakesTypedText)
{
    ColouredLineEdit box(ColouredLineEdit::Access::Editable, QColor(0, 128, 0), song_font(12), nullptr);
    box.show();
    box.setFocus();
    QTest::keyClicks(&box, QStringLiteral("ab"));
    EXPECT_EQ(box.text(), QStringLiteral("ab"));
}

TEST(PlainTextArea, TypedTextTakesTheTypingColourOnItsBackground)
{
    PlainTextArea box(QColor(255, 224, 192), song_font(10.5), nullptr);
    box.setPlainText(QStringLiteral("Zivaro\n"));
    box.set_typing_colour(Qt::blue);
    box.show();
    box.setFocus();
    QTest::keyClicks(&box, QStringLiteral("x"));

    EXPECT_EQ(box.toPlainText(), QStringLiteral("xZivaro\n"));
    EXPECT_EQ(box.textCursor().charFormat().foreground().color(), QColor(0, 0, 255));
    QTextCursor existing(box.document());
    existing.setPosition(3);  // inside the text that was there before
    EXPECT_NE(existing.charFormat().foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(255, 224, 192));
}

TEST(PlainTextArea, ReplacedTextTakesTheBoxColourThroughoutAndTypingKeepsItsColour)
{
    PlainTextArea box(QColor(255, 192, 192), song_font(10.5), nullptr);
    box.set_typing_colour(Qt::blue);
    box.replace_text(QStringLiteral("first\nsecond\nthird"));

    EXPECT_EQ(box.toPlainText(), QStringLiteral("first\nsecond\nthird"));
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        QTextCursor inside(block);
        inside.movePosition(QTextCursor::Right);
        EXPECT_NE(inside.charFormat().foreground().color(), QColor(0, 0, 255)) << block.text().toStdString();
    }
    EXPECT_EQ(box.currentCharFormat().foreground().color(), QColor(0, 0, 255));
}

TEST(PlainTextArea, TextGivenInPiecesIsOneNewDocumentWithoutAnUndoStep)
{
    PlainTextArea box(QColor(255, 192, 192), song_font(10.5), nullptr);
    box.show();
    box.setFocus();
    QTest::keyClicks(&box, QStringLiteral("typed"));
    QSignalSpy changes(box.document(), &QTextDocument::contentsChange);
    const QStringList pieces = {QStringLiteral("first\nsec"), QStringLiteral("ond\n"), QString(), QStringLiteral("third")};
    qsizetype next = 0;
    box.replace_text([&]() -> std::optional<QString> {
        if (next == pieces.size()) return std::nullopt;
        return pieces[next++];
    });

    EXPECT_EQ(box.toPlainText(), QStringLiteral("first\nsecond\nthird"));
    EXPECT_EQ(box.document()->blockCount(), 3);
    EXPECT_FALSE(box.document()->isUndoAvailable());
    EXPECT_TRUE(box.document()->isUndoRedoEnabled());
    // The layout takes a change from 0 that adds the whole document for a new
    // one and lays it out a screen at a time; any other change is laid out at
    // once, which takes seconds for a long text.
    ASSERT_FALSE(changes.isEmpty());
    const QList<QVariant> last = changes.last();
    EXPECT_EQ(last.at(0).toInt(), 0);
    EXPECT_EQ(last.at(1).toInt(), 0);
    EXPECT_EQ(last.at(2).toInt(), box.document()->characterCount());
}

}  // namespace
}  // namespace zivaro
