#pragma once

#include <QColor>
#include <QPushButton>

namespace zivaro {

// A button whose whole face shows its colour, drawn flat with a thin bevel so
// that the colour is exact under any style.
class ColourButton : public QPushButton {
public:
    ColourButton(const QColor& colour, QWidget* parent);

    const QColor& colour() const { return colour_; }
    void set_colour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

}  // namespace zivaro
