// How long the main window takes from a press of a conversion button to the
// result shown in its output box, for a 10 MB text in the input box, with the
// real dictionaries, redraw included.
#include <benchmark/benchmark.h>

#include "bench/main_window_bench_main.h"
#include "bench/sample_text.h"
#include "dictionary/decoding_rule.h"
#include "mainwindow/main_window.h"

namespace {

using zivaro::bench::bench_window;
using zivaro::bench::settle;

constexpr std::size_t kTextBytes = 10'000'000;

void ConvertTenMegabytes(benchmark::State& state)
{
    const auto kind = zivaro::kAllLookupKinds[static_cast<std::size_t>(state.range(0))];
    zivaro::BatchPanel& batch = bench_window().batch_panel();
    auto& output = batch.output_area();
    for (auto _ : state) {
        batch.convert_button(kind).click();
        output.repaint();  // the output drawn, not only stored
        settle();
    }
    state.counters["output_chars"] = static_cast<double>(output.document()->characterCount());
    state.SetLabel(batch.convert_button(kind).text().toStdString());
}
BENCHMARK(ConvertTenMegabytes)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return zivaro::bench::run_main_window_benchmarks(argc, argv, [](zivaro::MainWindow& window) {
        window.show_batch_mode();
        const std::string bytes =
            zivaro::bench::sample_text(window.dictionary(), kTextBytes, zivaro::bench::SampleEncoding::Utf8);
        window.batch_panel().replace_input(QString::fromStdU16String(zivaro::decode_text_file(bytes).text),
                                           zivaro::TextEncoding::Utf8);
    });
}
