// Zivaro's entry: the answers that need no window, then one main window over
// the desktop and the event loop.
#include <QApplication>
#include <cerrno>
#include <cstring>
#include <iostream>

#include "app/program_icon.h"
#include "app/program_options.h"
#include "app/display_loss.h"
#include "app/window_system.h"
#include "installation/program_folders.h"
#include "installation/running_program.h"
#include "mainwindow/main_window.h"
#include "platform/application_services.h"
#include "platform/chinese_translations.h"
#include "platform/message_box.h"
#include "platform/qt_desktop_services.h"

namespace {

// A help or version lost on a full disk or a closed pipe is a failure,
// said on stderr as the other programs of the system do.
int print_and_exit(const zivaro::PrintAndExit& answer)
{
    std::ostream& out = answer.to_standard_error ? std::cerr : std::cout;
    errno = 0;
    if (out << answer.text << std::flush || answer.to_standard_error) return answer.status;
    std::cerr << "zivaro: cannot write the output";
    if (errno != 0) std::cerr << ": " << std::strerror(errno);
    std::cerr << std::endl;
    return zivaro::kExitOutputFailure;
}

std::vector<std::string> arguments_after_the_program(const QStringList& arguments)
{
    std::vector<std::string> words;
    for (qsizetype i = 1; i < arguments.size(); ++i) words.push_back(arguments[i].toStdString());
    return words;
}

// Said on the terminal, for whoever started the program there, and in a box.
int report_missing_data(const zivaro::InstallationSearch& search)
{
    const std::string message = zivaro::data_not_found_message(search.tried);
    std::cerr << "zivaro: " << message << std::endl;
    zivaro::show_error_box(QStringLiteral("Zivaro"), QString::fromStdString(message));
    return zivaro::kExitMissingData;
}

}  // namespace

int main(int argc, char** argv)
{
    if (const auto answer = zivaro::answer_before_window({argv + 1, argv + argc})) return print_and_exit(*answer);
    const zivaro::WindowSystem window_system = zivaro::find_window_system();
    if (!window_system.problem.empty()) {
        std::cerr << "zivaro: cannot open a window: " << window_system.problem << std::endl;
        return zivaro::kExitNoWindow;
    }

    zivaro::choose_platform(window_system);
    zivaro::hold_qt_messages();
    QApplication app(argc, argv);
    const bool display_lost = zivaro::platform_was_lost(window_system, QGuiApplication::platformName().toStdString());
    zivaro::release_qt_messages(!display_lost);
    zivaro::forget_platform_choice(window_system);
    if (display_lost) {
        std::cerr << "zivaro: cannot open a window: " << zivaro::lost_platform_problem(window_system) << std::endl;
        return zivaro::kExitNoWindow;
    }
    if (const auto answer = zivaro::answer_leftover_arguments(arguments_after_the_program(app.arguments()))) {
        return print_and_exit(*answer);
    }
    zivaro::use_toolkit_style();
    zivaro::speak_chinese();
    QApplication::setWindowIcon(zivaro::program_icon());
    QGuiApplication::setDesktopFileName(QStringLiteral(ZIVARO_APP_ID));  // the menu entry's name

    const zivaro::InstallationSearch search = zivaro::find_installation(zivaro::running_program_folder());
    if (!search.found) return report_missing_data(search);
    zivaro::QtDesktopServices services;
    zivaro::MainWindow window(zivaro::program_folders(*search.found, zivaro::config_environment_of_process()),
                              services);
    window.show();
    return QApplication::exec();
}
