#pragma once

#include <QApplication>

namespace zivaro {

// Shows the busy pointer while it lives: long texts take a moment to read or
// convert, and the pointer says so.
class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace zivaro
