// How long the main window takes from a press of a conversion button to the
// result shown in its output box, for a 10 MB text in the input box, with the
// real dictionaries, redraw included.
#include <benchmark/benchmark.h>

#include "mainwindow/main_window.h"
#include "bench/main_window_bench_main.h"
#include "bench/sample_text.h"
#include "dictionary/text_encoding.h"

namespace {

using zivaro::bench::bench_window;
using zivaro::bench::settle;

constexpr std::size_t kTextBytes = 10'000'000;

void ConvertTenMegabytes(benchmark::State& state)
{
    const int button = static_cast<int>(state.range(0));
    auto& output = bench_window().controls().RichTextBox1[1];
    for (auto _ : state) {
        bench_window().controls().Command6[button].click();
        output.repaint();  // the output drawn, not only stored
        settle();
    }
    state.counters["output_chars"] = static_cast<double>(output.document()->characterCount());
    state.SetLabel(bench_window().controls().Command6[button].text().toStdString());
}
BENCHMARK(ConvertTenMegabytes)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return zivaro::bench::run_main_window_benchmarks(argc, argv, [](zivaro::MainWindow& form) {
        form.piliang_Click();
        const std::string bytes =
            zivaro::bench::sample_text(form.dictionary(), kTextBytes, zivaro::bench::SampleEncoding::Utf8);
        form.controls().RichTextBox1[0].replace_text(QString::fromStdU16String(zivaro::decode_text_file(bytes)));
    });
}
