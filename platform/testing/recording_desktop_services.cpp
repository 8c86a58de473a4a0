#include "platform/testing/recording_desktop_services.h"

#include <QIcon>
#include <QMenu>
#include <QWidget>

namespace zivaro {
namespace {

QString window_name(const QWidget& window)
{
    return window.objectName();
}

}  // namespace

QString rect_text(const QRect& r)
{
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

std::vector<RecordingDesktopServices::Call> RecordingDesktopServices::calls_of(const QString& operation) const
{
    std::vector<Call> found;
    for (const Call& call : calls) {
        if (call.operation == operation) {
            found.push_back(call);
        }
    }
    return found;
}

void RecordingDesktopServices::click_tray_icon(TrayClick click)
{
    if (tray_callback_) {
        tray_callback_(click);
    }
}

void RecordingDesktopServices::record(const QString& operation, QStringList arguments)
{
    calls.push_back({operation, std::move(arguments)});
}

void RecordingDesktopServices::open_file(const std::filesystem::path& path, OpenFailed failed)
{
    record(QStringLiteral("open_file"), {QString::fromStdU16String(path.u16string())});
    if (scripted_open_fails && failed) failed();
}

void RecordingDesktopServices::open_address(const QUrl& address, OpenFailed failed)
{
    record(QStringLiteral("open_address"), {address.toString()});
    if (scripted_open_fails && failed) failed();
}

bool RecordingDesktopServices::has_program_for(const std::filesystem::path& file)
{
    record(QStringLiteral("has_program_for"), {QString::fromStdU16String(file.u16string())});
    return scripted_has_program;
}

void RecordingDesktopServices::add_tray_icon(const QIcon& icon, TrayCallback callback)
{
    tray_callback_ = std::move(callback);
    record(QStringLiteral("add_tray_icon"), {icon.isNull() ? QStringLiteral("no picture") : QStringLiteral("picture")});
}

void RecordingDesktopServices::set_tray_tip(const QString& tip)
{
    record(QStringLiteral("set_tray_tip"), {tip});
}

void RecordingDesktopServices::remove_tray_icon()
{
    tray_callback_ = nullptr;
    record(QStringLiteral("remove_tray_icon"));
}

void RecordingDesktopServices::show_menu_at_pointer(QMenu& menu)
{
    record(QStringLiteral("show_menu_at_pointer"), {menu.title()});
}

void RecordingDesktopServices::keep_on_top(QWidget& window)
{
    record(QStringLiteral("keep_on_top"), {window_name(window)});
}

void RecordingDesktopServices::show_only_rectangle(QWidget& window, const QRect& rectangle)
{
    record(QStringLiteral("show_only_rectangle"), {window_name(window), rect_text(rectangle)});
}

QRect RecordingDesktopServices::work_area()
{
    record(QStringLiteral("work_area"));
    return scripted_work_area;
}

void RecordingDesktopServices::start_window_drag(QWidget& window)
{
    record(QStringLiteral("start_window_drag"), {window_name(window)});
}

bool RecordingDesktopServices::is_connected()
{
    record(QStringLiteral("is_connected"));
    return scripted_connected;
}

}  // namespace zivaro
