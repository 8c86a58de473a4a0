// How long the main window takes from a press of a conversion button to the
// result shown in its output box, for a 10 MB text in the input box, with the
// real dictionaries, redraw included.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "application_services.h"
#include "form1.h"
#include "recording_desktop_services.h"
#include "sample_text.h"
#include "text_encoding.h"

namespace {

constexpr std::size_t kTextBytes = 10'000'000;

zivaro::Form1* g_form = nullptr;

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void ConvertTenMegabytes(benchmark::State& state)
{
    const int button = static_cast<int>(state.range(0));
    auto& output = g_form->controls().RichTextBox1[1];
    for (auto _ : state) {
        g_form->controls().Command6[button].click();
        output.repaint();  // the output drawn, not only stored
        settle();
    }
    state.counters["output_chars"] = static_cast<double>(output.document()->characterCount());
    state.SetLabel(g_form->controls().Command6[button].text().toStdString());
}
BENCHMARK(ConvertTenMegabytes)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    zivaro::use_toolkit_style();
    zivaro::RecordingDesktopServices services;
    zivaro::Form1 form(ZIVARO_PROGRAM_DIR, services);
    form.show();
    form.piliang_Click();
    const std::string bytes =
        zivaro::bench::sample_text(form.dictionary(), kTextBytes, zivaro::bench::SampleEncoding::Utf8);
    form.controls().RichTextBox1[0].setPlainText(QString::fromStdU16String(zivaro::decode_text_file(bytes)));
    settle();
    g_form = &form;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
