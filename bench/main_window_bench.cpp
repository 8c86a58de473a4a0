// How long the main window takes for a letter click (syllables filled, the
// first syllable and its first character chosen and looked up) and for a
// syllable click, with the real dictionaries, redraw included.
#include <benchmark/benchmark.h>

#include "bench/main_window_bench_main.h"
#include "mainwindow/main_window.h"

namespace {

using zivaro::bench::bench_window;
using zivaro::bench::settle;

int syllable_index(const QString& syllable)
{
    const zivaro::BrowserPanel& browser = bench_window().browser_panel();
    for (int i = 0; i < browser.syllable_count(); ++i) {
        if (browser.syllable_button(i).text() == syllable) {
            return i;
        }
    }
    return 0;
}

void LetterClick(benchmark::State& state)
{
    const int letter = static_cast<int>(state.range(0));
    for (auto _ : state) {
        bench_window().browser_panel().choose_letter(letter);
        settle();
    }
    state.SetLabel(bench_window().browser_panel().letter_button(letter).text().toStdString());
}
BENCHMARK(LetterClick)->Arg(0)->Arg(18)->Arg(24)->Arg(25)->Unit(benchmark::kMillisecond);

void SyllableClick(benchmark::State& state, int letter, const char* syllable)
{
    bench_window().browser_panel().choose_letter(letter);
    const int index = syllable_index(QString::fromUtf8(syllable));
    for (auto _ : state) {
        bench_window().browser_panel().choose_syllable(index);
        settle();
    }
    state.SetLabel(syllable);
}
BENCHMARK_CAPTURE(SyllableClick, yi, 24, "yi")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SyllableClick, zhong, 25, "zhong")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return zivaro::bench::run_main_window_benchmarks(argc, argv);
}
