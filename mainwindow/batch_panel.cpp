// Batch mode: converting the input box and opening text files into it.
#include <QApplication>

#include "dictionary/batch_conversion.h"
#include "mainwindow/main_window.h"
#include "mainwindow/text_file.h"

namespace zivaro {
namespace {

// The kind of code of each conversion button, by index.
constexpr LookupKind kConvertButtonKinds[] = {LookupKind::Pinyin, LookupKind::Wubi86, LookupKind::Wubi98,
                                         LookupKind::Quwei};

const QString kOpenTitle = QStringLiteral("打开文本文件");
const QString kTextFileFilter = QStringLiteral("文本文件| *.txt|所有文件(*.*)|*.*");

// Long texts take a moment: the pointer says so.
class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// The box holds lines, whatever break a typed, pasted or opened text had; the
// conversion reads them as lines ended by CR LF, and its CR LF lines are shown
// as lines again.
std::u16string lines_with_crlf(const QString& box_text)
{
    QString text = box_text;
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text.toStdU16String();
}

QString lines_for_box(const std::u16string& crlf_text)
{
    QString text = QString::fromStdU16String(crlf_text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

}  // namespace

void MainWindow::Command6_Click(int index)
{
    const BusyPointer busy;
    const std::u16string output =
        convert_text(dictionary_, kConvertButtonKinds[index], lines_with_crlf(c_.RichTextBox1[0].toPlainText()));
    c_.Frame4[1].setTitle(QStringLiteral("转换结果(") + c_.Command6[index].text() + QStringLiteral("):"));
    c_.RichTextBox1[1].replace_text(lines_for_box(output));
}

void MainWindow::wenjian1_Click(int index)
{
    if (index == menu_item::kOpenTextFile) {
        open_text_file();
    } else if (index == menu_item::kFileExit) {
        tuichu();
    }
}

// A cancelled dialog, or a file that cannot be read, leaves the input box as
// it was; nothing is reported.
void MainWindow::open_text_file()
{
    const QString path = open_file_dialog_(*this, kOpenTitle, kTextFileFilter);
    if (path.isEmpty()) {
        return;
    }
    const BusyPointer busy;
    if (const std::optional<QString> text = read_text_file(path)) {
        c_.RichTextBox1[0].replace_text(*text);
    }
}

}  // namespace zivaro
