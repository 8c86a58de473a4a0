#pragma once

#include <QString>

namespace zivaro {

// Puts each character on a key of its own for the rest of the X session, as a
// keyboard layout would, so that xdotool types it without changing the
// keyboard map on the fly. A window busy elsewhere may read the map after
// xdotool's momentary mapping is gone and lose the key, or keys sent after it.
// Returns what went wrong, or nothing.
QString put_on_spare_keys(const QString& characters);

}  // namespace zivaro
