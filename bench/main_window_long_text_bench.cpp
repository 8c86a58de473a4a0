// How long the main window takes to answer events again after a long text is
// opened into its input box and after the pinyin button is pressed, and the
// process's peak memory, for a text of a given size either in one line or in
// the lines of running text. One text per run, so that the peak is its own:
//   main_window_long_text_bench MEGABYTES one-line|lines
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "bench/sample_text.h"
#include "dictionary/decoding_rule.h"
#include "mainwindow/main_window.h"
#include "platform/application_services.h"
#include "platform/testing/recording_desktop_services.h"

namespace {

using Clock = std::chrono::steady_clock;

// Seconds from `start` until the event loop runs a timer posted now, that is
// until the window would answer a click again.
double seconds_until_responsive(Clock::time_point start)
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The process's peak resident memory so far, in megabytes.
double peak_megabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QRegularExpressionMatch peak =
        QRegularExpression(QStringLiteral("VmHWM:\\s*(\\d+) kB")).match(QString::fromLatin1(status.readAll()));
    return peak.hasMatch() ? peak.captured(1).toDouble() / 1024 : -1;
}

int usage()
{
    std::fputs("usage: main_window_long_text_bench MEGABYTES one-line|lines\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) return usage();
    const long megabytes = std::strtol(argv[1], nullptr, 10);
    const std::string_view shape = argv[2];
    if (megabytes <= 0 || (shape != "one-line" && shape != "lines")) return usage();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure out as it comes, should the run be stopped

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    zivaro::use_toolkit_style();
    zivaro::RecordingDesktopServices services;
    zivaro::MainWindow window(zivaro::ProgramFolders::portable(ZIVARO_PROGRAM_DIR), services);
    window.show();
    window.show_batch_mode();
    zivaro::BatchPanel& batch = window.batch_panel();

    QString text = QString::fromStdU16String(zivaro::decode_text_file(zivaro::bench::sample_text(
        window.dictionary(), static_cast<std::size_t>(megabytes) * 1'000'000, zivaro::bench::SampleEncoding::Utf8)).text);
    if (shape == "one-line") text.remove(u'\n');
    std::printf("%ld MB in %s: %lld characters\n", megabytes, argv[2], static_cast<long long>(text.size()));

    Clock::time_point start = Clock::now();
    batch.replace_input(text, zivaro::TextEncoding::Utf8);
    batch.input_area().repaint();
    std::printf("opened into the input box: %.2f s\n", seconds_until_responsive(start));
    text.clear();

    start = Clock::now();
    batch.convert_button(zivaro::LookupKind::Pinyin).click();
    batch.output_area().repaint();
    std::printf("converted and shown: %.2f s\n", seconds_until_responsive(start));

    start = Clock::now();
    QScrollBar& scroll = *batch.output_area().verticalScrollBar();
    scroll.setValue(scroll.maximum());
    batch.output_area().repaint();
    std::printf("result scrolled to its end: %.2f s\n", seconds_until_responsive(start));

    std::printf("result: %lld characters; peak memory %.0f MB\n",
                static_cast<long long>(batch.result() ? batch.result()->text().size() : -1), peak_megabytes());
    return 0;
}
