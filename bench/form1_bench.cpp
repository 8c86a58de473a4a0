// How long the main window takes for a letter click (syllables filled, the
// first syllable and its first character chosen and looked up) and for a
// syllable click, with the real dictionaries, redraw included.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "application_services.h"
#include "form1.h"
#include "recording_desktop_services.h"

namespace {

zivaro::Form1* g_form = nullptr;

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

int syllable_index(const QString& syllable)
{
    auto& buttons = g_form->controls().Command2;
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons[i].text() == syllable) {
            return i;
        }
    }
    return 0;
}

void LetterClick(benchmark::State& state)
{
    const int letter = static_cast<int>(state.range(0));
    for (auto _ : state) {
        g_form->Command1_Click(letter);
        settle();
    }
    state.SetLabel(g_form->controls().Command1[letter].text().toStdString());
}
BENCHMARK(LetterClick)->Arg(0)->Arg(18)->Arg(24)->Arg(25)->Unit(benchmark::kMillisecond);

void SyllableClick(benchmark::State& state, int letter, const char* syllable)
{
    g_form->Command1_Click(letter);
    const int index = syllable_index(QString::fromUtf8(syllable));
    for (auto _ : state) {
        g_form->Command2_Click(index);
        settle();
    }
    state.SetLabel(syllable);
}
BENCHMARK_CAPTURE(SyllableClick, yi, 24, "yi")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SyllableClick, zhong, 25, "zhong")->Unit(benchmark::kMillisecond);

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
    settle();
    g_form = &form;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
