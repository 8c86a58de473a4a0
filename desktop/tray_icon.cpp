#include "desktop/tray_icon.h"

#include <QMenu>
#include <QWidget>

namespace zivaro {

Mytuopan::Mytuopan(DesktopServices& services) : services_(services) {}

void Mytuopan::tuopan_tianjia(QWidget& form, QMenu& menu)
{
    form_ = &form;
    menu_ = &menu;
    services_.add_tray_icon(form.windowIcon(), [this](int message, int code) { tuopan_xiaoxi(message, code); });
}

void Mytuopan::tuopan_tishi(const QString& text)
{
    services_.set_tray_tip(text);
}

void Mytuopan::tuopan_shanchu()
{
    services_.remove_tray_icon();
}

void Mytuopan::remember_window_state(WindowState state)
{
    huanyuan_zhuangtai_ = state == WindowState::Minimised ? WindowState::Normal : state;
}

bool Mytuopan::tuopan_xiaoxi(int message, int code)
{
    if (message != kTrayCallbackMessage || !form_) {
        return false;
    }
    // A left click only brings back a window that is out of sight; on a shown
    // window it is passed on like any other mouse event.
    if (code == kLeftButtonUp && (!form_->isVisible() || form_->isMinimized())) {
        restore_form();
        return true;
    }
    if (code == kRightButtonUp && menu_) {
        services_.show_menu_at_pointer(*menu_);
        return true;
    }
    return false;
}

void Mytuopan::restore_form()
{
    set_window_state(*form_, huanyuan_zhuangtai_);
    form_->show();
    form_->raise();
    form_->activateWindow();
}

}  // namespace zivaro
