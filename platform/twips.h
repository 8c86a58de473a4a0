#pragma once

#include <QRect>

namespace zivaro {

// A place on a window in twips (1/1440 inch), relative to its container.
struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

// Turns twips into pixels for a given logical resolution: 15 twips make one
// pixel at 96 dpi, fewer at higher resolutions.
class TwipsScale {
public:
    constexpr TwipsScale(double dpi_x, double dpi_y) : dpi_x_(dpi_x), dpi_y_(dpi_y) {}

    // The logical resolution of the primary screen (96 dpi when there is none).
    static TwipsScale of_primary_screen();

    int x(int twips) const { return to_pixels(twips, dpi_x_); }
    int y(int twips) const { return to_pixels(twips, dpi_y_); }
    QRect rect(const TwipsRect& r) const { return {x(r.left), y(r.top), x(r.width), y(r.height)}; }

    double twips_per_pixel_x() const { return kTwipsPerInch / dpi_x_; }
    double twips_per_pixel_y() const { return kTwipsPerInch / dpi_y_; }

private:
    static constexpr double kTwipsPerInch = 1440.0;
    static int to_pixels(int twips, double dpi);

    double dpi_x_;
    double dpi_y_;
};

}  // namespace zivaro
