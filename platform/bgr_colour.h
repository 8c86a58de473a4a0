#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

class QWidget;

namespace zivaro {

// Colours are written 0x00BBGGRR: red in the low byte, blue in the high one.
constexpr std::uint32_t kWhite = 0xFFFFFF;

inline QColor from_bgr(std::uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

inline std::uint32_t to_bgr(const QColor& colour)
{
    return static_cast<std::uint32_t>(colour.red()) | static_cast<std::uint32_t>(colour.green()) << 8 |
           static_cast<std::uint32_t>(colour.blue()) << 16;
}

// Gives one colour role of a widget's palette the colour `bgr`.
void set_palette_colour(QWidget& widget, QPalette::ColorRole role, std::uint32_t bgr);

}  // namespace zivaro
