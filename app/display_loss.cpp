#include "app/display_loss.h"

#include <QtGlobal>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace zivaro {
namespace {

// A message of Qt's held while the application object is made. The context's
// texts are literals of Qt's, so keeping their pointers is safe.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

int g_exit_status = 1;
QtMessageHandler g_previous_handler = nullptr;
std::vector<HeldMessage> g_held;

std::string display_named()
{
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0' ? std::string(" \"") + display + '"' : std::string();
}

void hold_or_end(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        g_held.push_back({type, context.file, context.line, context.function, context.category, text});
        return;
    }
    std::fprintf(stderr, "zivaro: cannot open a window: Qt could not connect to the display%s\n",
                 display_named().c_str());
    std::fflush(stderr);
    std::_Exit(g_exit_status);  // Qt is half made: nothing more may run
}

}  // namespace

void end_quietly_when_qt_finds_no_display(int status)
{
    g_exit_status = status;
    g_previous_handler = qInstallMessageHandler(hold_or_end);
}

void application_made()
{
    qInstallMessageHandler(g_previous_handler);
    for (const HeldMessage& held : g_held) {
        const QMessageLogContext context(held.file, held.line, held.function, held.category);
        qt_message_output(held.type, context, held.text);
    }
    g_held.clear();
}

}  // namespace zivaro
