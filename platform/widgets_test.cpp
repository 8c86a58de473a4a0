// The toolkit pieces as a user sees them: drawn into an image and read back.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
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

// A line of `length` characters: Chinese with a surrogate pair now and then,
// or words between spaces as a result in pinyin is.
QString long_line(qsizetype length, bool spaced)
{
    QString line;
    const QString pieces[] = {QStringLiteral("中国人"), QStringLiteral("𠀀"), QStringLiteral("zhōng guó rén ")};
    for (qsizetype i = 0; line.size() < length; ++i) {
        line += spaced ? pieces[2] : pieces[i % 7 == 3 ? 1 : 0];
    }
    return line;
}

int longest_block(const QTextDocument& document)
{
    int longest = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        longest = std::max(longest, block.length() - 1);
    }
    return longest;
}

// Gives `text` to the box in pieces cut at `cut` characters apart.
void replace_in_pieces(PlainTextArea& box, const QString& text, qsizetype cut)
{
    qsizetype next = 0;
    box.replace_text([&]() -> std::optional<QString> {
        if (next >= text.size()) return std::nullopt;
        next += cut;
        return text.mid(next - cut, cut);
    });
}

TEST(PlainTextArea, ShowsLongLinesInBoundedBlocksAndGivesBackTheirTextWhole)
{
    constexpr int kMost = PlainTextArea::kDisplayBlockLength;
    const struct {
        const char* name;
        QString text;
        qsizetype piece;  // the length of the pieces given, 0 for the whole at once
        int fewest_blocks;
    } cases[] = {
        {"one Chinese line", long_line(300'000, false), 0, 300'000 / kMost + 1},
        {"one line of words", long_line(300'000, true), 0, 300'000 / kMost + 1},
        {"one line in pieces that cut pairs", long_line(100'000, false), 1000 + 3, 100'000 / kMost + 1},
        {"long and short lines", long_line(20'000, false) + QStringLiteral("\n\n短\n") + long_line(kMost, true) + u'\n',
         0, 20'000 / kMost + 1 + 4},
        {"lines in pieces", QStringLiteral("一\n二三\n").repeated(5000), 7, 10'001},
    };
    for (const auto& c : cases) {
        PlainTextArea box(Qt::white, song_font(10.5), nullptr);
        if (c.piece == 0) {
            box.replace_text(c.text);
        } else {
            replace_in_pieces(box, c.text, c.piece);
        }
        EXPECT_EQ(box.text(), c.text) << c.name;
        EXPECT_LE(longest_block(*box.document()), kMost) << c.name;
        EXPECT_GE(box.document()->blockCount(), c.fewest_blocks) << c.name;
        EXPECT_FALSE(box.document()->isUndoAvailable()) << c.name;
    }
}

TEST(PlainTextArea, ShortLinesKeepOneBlockEach)
{
    PlainTextArea box(Qt::white, song_font(10.5), nullptr);
    box.replace_text(QStringLiteral("first\r\nsecond\rthird\n"));
    EXPECT_EQ(box.document()->blockCount(), 4);
    EXPECT_EQ(box.text(), QStringLiteral("first\nsecond\nthird\n"));
    EXPECT_EQ(box.toPlainText(), box.text());
}

// Selects from `from` characters into the block `first` to `to` characters
// into the block `last`.
void select(PlainTextArea& box, int first, int from, int last, int to)
{
    QTextCursor cursor(box.document()->findBlockByNumber(first));
    cursor.setPosition(cursor.position() + from);
    cursor.setPosition(box.document()->findBlockByNumber(last).position() + to, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
}

TEST(PlainTextArea, CopiesTheSelectedTextWithoutTheDisplayBreaks)
{
    const QString first_line = long_line(50'000, false);
    const QString text = first_line + u'\n' + long_line(9000, true);
    PlainTextArea box(Qt::white, song_font(10.5), nullptr);
    box.setReadOnly(true);
    box.replace_text(text);
    const QTextDocument& shown = *box.document();
    QTextBlock second_line = shown.begin();
    while (second_line.isValid() && (second_line == shown.begin() || PlainTextArea::continues_line(second_line))) {
        second_line = second_line.next();
    }
    ASSERT_TRUE(second_line.isValid());
    ASSERT_GT(second_line.blockNumber(), 3);

    const struct {
        const char* name;
        int first, from, last, to;
        QString expected;
    } selections[] = {
        {"all", 0, 0, shown.blockCount() - 1, shown.lastBlock().length() - 1, text},
        {"across two display breaks", 1, 10, 3, 5,
         shown.findBlockByNumber(1).text().mid(10) + shown.findBlockByNumber(2).text() +
             shown.findBlockByNumber(3).text().left(5)},
        {"across the line break", second_line.blockNumber() - 1, second_line.previous().length() - 4,
         second_line.blockNumber(), 2, text.mid(first_line.size() - 3, 3 + 1 + 2)},
    };
    for (const auto& s : selections) {
        select(box, s.first, s.from, s.last, s.to);
        box.copy();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), s.expected) << s.name;
    }
}

// Puts the caret `offset` characters into the block `number` and answers
// where that is in the box's text, which leaves out the display's breaks.
qsizetype caret_at(PlainTextArea& box, int number, int offset, QTextCursor::MoveMode mode = QTextCursor::MoveAnchor)
{
    const QTextBlock at = box.document()->findBlockByNumber(number);
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(at.position() + offset, mode);
    box.setTextCursor(cursor);
    qsizetype index = at.position() + offset;
    for (QTextBlock block = box.document()->begin().next(); block.isValid() && block.blockNumber() <= number;
         block = block.next()) {
        index -= PlainTextArea::continues_line(block) ? 1 : 0;
    }
    return index;
}

TEST(PlainTextArea, EditsOfALongLineChangeItsTextAsTheUserSeesIt)
{
    PlainTextArea box(Qt::white, song_font(10.5), nullptr);
    box.show();
    box.setFocus();
    const QString given = long_line(30'000, true);
    box.replace_text(given);
    QString expected = given;
    ASSERT_TRUE(PlainTextArea::continues_line(box.document()->findBlockByNumber(3)));

    expected.insert(caret_at(box, 2, 100), u'\n');
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.text(), expected) << "Enter";

    expected.insert(caret_at(box, 5, 17), u'\n');
    QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(box.text(), expected) << "Shift+Enter";

    QGuiApplication::clipboard()->setText(QStringLiteral("甲\n乙\r\n丙"));
    expected.insert(caret_at(box, 6, 30), QStringLiteral("甲\n乙\n丙"));
    box.paste();
    EXPECT_EQ(box.text(), expected) << "paste";

    const qsizetype from = caret_at(box, 1, 10);
    expected.remove(from, caret_at(box, 4, 20, QTextCursor::KeepAnchor) - from);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), expected) << "a selection across breaks deleted";

    const int broken = box.document()->blockCount() - 2;  // the line goes on from the one before
    ASSERT_TRUE(PlainTextArea::continues_line(box.document()->findBlockByNumber(broken)));
    expected.remove(caret_at(box, broken, 0) - 1, 1);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), expected) << "Backspace at a display break";

    const int before_break = broken - 1;
    const qsizetype end = caret_at(box, before_break, box.document()->findBlockByNumber(before_break).length() - 1);
    expected.remove(end, 1);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), expected) << "Delete at a display break";

    expected.insert(caret_at(box, 3, 0), u'x');
    QTest::keyClicks(&box, QStringLiteral("x"));
    EXPECT_EQ(box.text(), expected) << "typed at a display break";

    while (box.document()->isUndoAvailable()) box.undo();
    EXPECT_EQ(box.text(), given) << "all undone";
}

}  // namespace
}  // namespace zivaro
