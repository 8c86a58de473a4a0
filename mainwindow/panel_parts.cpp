#include "mainwindow/panel_parts.h"

#include "platform/fonts.h"
#include "platform/label.h"

namespace zivaro::panel_parts {

CaptionedFrame* captioned_frame(const layout::Captioned& design, QWidget* parent)
{
    auto* frame = new CaptionedFrame(QString::fromUtf8(design.caption), layout::kCaptionBlue,
                                     song_font(layout::kSmallPoints, true), parent);
    frame->setGeometry(design.rect);
    return frame;
}

QLabel* label(const layout::Captioned& design, const QColor& colour, const QFont& font, QWidget* parent)
{
    QLabel* made = make_label(QString::fromUtf8(design.caption), colour, font, parent);
    made->setGeometry(design.rect);
    return made;
}

ColourButton* command_button(const layout::Captioned& design, QWidget* parent)
{
    auto* button = new ColourButton(layout::kRed, parent);
    button->setGeometry(design.rect);
    button->setFont(ui_font());
    button->setText(QString::fromUtf8(design.caption));
    return button;
}

void button_grid(const layout::ButtonGrid& grid, QButtonGroup& group, QWidget* parent)
{
    group.setExclusive(false);
    const QFont font = song_font(grid.points);
    for (int i = 0; i < grid.count; ++i) {
        auto* button = new ColourButton(grid.colour, parent);
        button->setGeometry(grid.rect(i));
        button->setFont(font);
        group.addButton(button, i);
    }
}

ColourButton& grid_button(const QButtonGroup& group, int index)
{
    return *static_cast<ColourButton*>(group.button(index));
}

}  // namespace zivaro::panel_parts
