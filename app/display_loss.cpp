#include "app/display_loss.h"

#include <QtGlobal>
#include <QString>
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

QtMessageHandler g_previous_handler = nullptr;
std::vector<HeldMessage> g_held;

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {  // Qt ends the program after it: say everything first
        release_qt_messages(true);
        qt_message_output(type, context, text);
        return;
    }
    g_held.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

void hold_qt_messages()
{
    g_previous_handler = qInstallMessageHandler(hold);
}

void release_qt_messages(bool give_out)
{
    qInstallMessageHandler(g_previous_handler);
    if (!give_out) g_held.clear();
    for (const HeldMessage& held : g_held) {
        const QMessageLogContext context(held.file, held.line, held.function, held.category);
        qt_message_output(held.type, context, held.text);
    }
    g_held.clear();
}

std::string lost_display_problem()
{
    const char* display = std::getenv("DISPLAY");
    const std::string named = display != nullptr && *display != '\0' ? std::string(" \"") + display + '"' : std::string();
    return "Qt could not connect to the display" + named;
}

}  // namespace zivaro
