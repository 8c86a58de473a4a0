#pragma once

namespace zivaro {

// Makes Qt's own texts (the standard dialogs and buttons: "打开", "取消",
// "确定") Chinese like the rest of the window, whatever the user's locale, from
// the translations Qt installs (Debian's qt6-translations-l10n). False when they
// are not there; Qt then speaks English.
bool speak_chinese();

}  // namespace zivaro
