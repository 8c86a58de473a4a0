#include "bench/main_window_bench_main.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include "mainwindow/main_window.h"
#include "platform/application_services.h"
#include "platform/testing/recording_desktop_services.h"

namespace zivaro::bench {
namespace {

MainWindow* g_window = nullptr;

}  // namespace

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

MainWindow& bench_window()
{
    return *g_window;
}

int run_main_window_benchmarks(int argc, char** argv, const std::function<void(MainWindow&)>& prepare)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    use_toolkit_style();
    RecordingDesktopServices services;
    MainWindow window(ProgramFolders::portable(ZIVARO_PROGRAM_DIR), services);
    window.show();
    if (prepare) {
        prepare(window);
    }
    settle();
    g_window = &window;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace zivaro::bench
