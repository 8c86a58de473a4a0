#pragma once

#include <QRect>
#include <QString>
#include <QUrl>
#include <filesystem>
#include <functional>

class QIcon;
class QMenu;
class QWidget;

namespace zivaro {

// A click on the notification-area icon, as the program tells them apart.
enum class TrayClick { Left, LeftDouble, Right, Middle };

using TrayCallback = std::function<void(TrayClick click)>;

// Called from the event loop when nothing opened a file or an address: the
// desktop has no program for it, or the program would not start.
using OpenFailed = std::function<void()>;

// The operating-system services the windows call. The program uses the one over
// Qt and Linux; tests use a double that records every call.
class DesktopServices {
public:
    virtual ~DesktopServices() = default;

    // Opens a local file or a web address with the desktop's default program;
    // returns at once, and calls `failed` later if nothing opened it.
    virtual void open_file(const std::filesystem::path& path, OpenFailed failed) = 0;
    virtual void open_address(const QUrl& address, OpenFailed failed) = 0;

    // True when the desktop has a default program for files of this one's type.
    virtual bool has_program_for(const std::filesystem::path& file) = 0;

    // The one notification-area icon: added with its picture and the callback
    // that receives its clicks, given a tip, removed. Removing an icon that is
    // not there does nothing.
    virtual void add_tray_icon(const QIcon& icon, TrayCallback callback) = 0;
    virtual void set_tray_tip(const QString& tip) = 0;
    virtual void remove_tray_icon() = 0;

    // Shows a menu as a pop-up at the mouse pointer.
    virtual void show_menu_at_pointer(QMenu& menu) = 0;

    // Puts a window above all ordinary windows, keeping its place and size, and
    // activates it.
    virtual void keep_on_top(QWidget& window) = 0;

    // Shows only the given rectangle (in pixels of the window) of a window.
    virtual void show_only_rectangle(QWidget& window, const QRect& rectangle) = 0;

    // The screen minus the taskbars, in pixels.
    virtual QRect work_area() = 0;

    // Lets the user move a window with the mouse button that is down now.
    virtual void start_window_drag(QWidget& window) = 0;

    // True when the computer reaches the internet; an unknown state counts as not.
    virtual bool is_connected() = 0;
};

}  // namespace zivaro
