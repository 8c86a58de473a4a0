#include "bench/main_window_bench_main.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include "platform/application_services.h"
#include "mainwindow/main_window.h"
#include "platform/testing/recording_desktop_services.h"

namespace zivaro::bench {
namespace {

Form1* g_form = nullptr;

}  // namespace

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

Form1& bench_form()
{
    return *g_form;
}

int run_form1_benchmarks(int argc, char** argv, const std::function<void(Form1&)>& prepare)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    use_toolkit_style();
    RecordingDesktopServices services;
    Form1 form(ZIVARO_PROGRAM_DIR, services);
    form.show();
    if (prepare) {
        prepare(form);
    }
    settle();
    g_form = &form;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace zivaro::bench
