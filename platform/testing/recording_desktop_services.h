#pragma once

#include <QStringList>
#include <vector>

#include "platform/desktop_services.h"

namespace zivaro {

// A stand-in for the desktop services in tests: records every call with its
// arguments as text, answers from scripted values, and lets a test click the
// notification-area icon. Windows and menus are recorded by object name and
// title, rectangles as "x,y,width,height".
class RecordingDesktopServices : public DesktopServices {
public:
    struct Call {
        QString operation;
        QStringList arguments;

        bool operator==(const Call&) const = default;
    };

    std::vector<Call> calls;

    // Scripted answers.
    QRect scripted_work_area{0, 0, 1280, 984};
    bool scripted_connected = false;
    bool scripted_has_program = false;
    bool scripted_open_fails = false;  // nothing opens files or addresses

    // The calls of one operation, in order.
    std::vector<Call> calls_of(const QString& operation) const;

    bool has_tray_icon() const { return static_cast<bool>(tray_callback_); }

    // Delivers a click on the icon as the desktop would; nothing happens when
    // there is no icon.
    void click_tray_icon(TrayClick click);

    void open_file(const std::filesystem::path& path, OpenFailed failed) override;
    void open_address(const QUrl& address, OpenFailed failed) override;
    bool has_program_for(const std::filesystem::path& file) override;
    void add_tray_icon(const QIcon& icon, TrayCallback callback) override;
    void set_tray_tip(const QString& tip) override;
    void remove_tray_icon() override;
    void show_menu_at_pointer(QMenu& menu) override;
    void keep_on_top(QWidget& window) override;
    void show_only_rectangle(QWidget& window, const QRect& rectangle) override;
    QRect work_area() override;
    void start_window_drag(QWidget& window) override;
    bool is_connected() override;

private:
    void record(const QString& operation, QStringList arguments = {});

    TrayCallback tray_callback_;
};

// "x,y,width,height", the form in which rectangles are recorded.
QString rect_text(const QRect& rectangle);

}  // namespace zivaro
