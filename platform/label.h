#pragma once

#include <QLabel>
#include <cstdint>

namespace zivaro {

// A label on a transparent background in its own text colour and font.
QLabel* make_label(const QString& caption, std::uint32_t text_bgr, const QFont& font, QWidget* parent);

}  // namespace zivaro
