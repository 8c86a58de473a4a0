#include "mainwindow/main_window_widgets.h"

#include "platform/fonts.h"
#include "mainwindow/main_window_layout.h"
#include "platform/label.h"

namespace zivaro {
namespace {

using namespace layout;

class ControlBuilder {
public:
    ControlBuilder(const TwipsScale& scale, MainWindowWidgets& c) : scale_(scale), c_(c) {}

    template <class Widget>
    Widget* place(Widget* widget, const TwipsRect& rect) const
    {
        widget->setGeometry(scale_.rect(rect));
        return widget;
    }

    QWidget* container(Container which) const
    {
        switch (which) {
        case Container::Frame2:
            return c_.Frame2;
        case Container::CharacterFrame:
            return &c_.Frame1[2];
        case Container::ResultFrame:
            return &c_.Frame1[3];
        case Container::InputFrame:
            return &c_.Frame4[0];
        case Container::OutputFrame:
            return &c_.Frame4[1];
        }
        return c_.Frame2;
    }

    CaptionedFrame* captioned_frame(const Captioned& design, QWidget* parent) const
    {
        return place(new CaptionedFrame(QString::fromUtf8(design.caption), kCaptionBlue, caption_font_, parent),
                     design.rect);
    }

    void add_grid(ControlArray<FaceButton>& buttons, const ButtonGrid& grid, QWidget* parent) const
    {
        const QFont font = song_font(grid.points);
        for (int i = 0; i < grid.count; ++i) {
            auto* button = place(new FaceButton(grid.face, parent), grid.rect(i));
            button->setFont(font);
            buttons.add(button);
        }
    }

    FaceButton* default_font_button(const TwipsRect& rect, const char* caption, QWidget* parent) const
    {
        auto* button = place(new FaceButton(kRed, parent), rect);
        button->setFont(ui_font_);
        button->setText(QString::fromUtf8(caption));
        return button;
    }

    QLabel* label(const Placed& design, std::uint32_t colour, const QFont& font) const
    {
        return place(make_label(QString::fromUtf8(design.caption), colour, font, container(design.container)), design.rect);
    }

    const QFont& caption_font() const { return caption_font_; }
    const QFont& ui_font() const { return ui_font_; }

private:
    const TwipsScale& scale_;
    MainWindowWidgets& c_;
    QFont caption_font_ = song_font(kSmallPoints, true);
    QFont ui_font_ = zivaro::ui_font();
};

void build_single_character_panel(const ControlBuilder& b, MainWindowWidgets& c)
{
    for (const Captioned& design : kFrame1) {
        c.Frame1.add(b.captioned_frame(design, c.Frame2));
    }
    b.add_grid(c.Command1, kCommand1, &c.Frame1[0]);
    for (int i = 0; i < c.Command1.size(); ++i) {
        c.Command1[i].setText(QString(QChar(u'A' + i)));
    }
    b.add_grid(c.Command2, kCommand2, &c.Frame1[1]);
    b.add_grid(c.Command3, kCommand3, &c.Frame1[2]);

    const QFont small = song_font(kSmallPoints);
    for (const ToneSwatch& swatch : kCommand5) {
        auto* button = b.place(new FaceButton(swatch.face, &c.Frame1[2]),
                               {swatch.left, kSwatchTop, kSwatchWidth, kSwatchHeight});
        button->setFont(small);
        c.Command5.add(button);
    }
    for (const Placed& design : kLabel1) {
        c.Label1.add(b.label(design, kBlack, b.caption_font()));
    }

    const QFont large = song_font(kLargePoints);
    for (const Placed& design : kText1) {
        const bool input = c.Text1.size() == 0;
        c.Text1.add(b.place(new TextBox(input ? TextBox::Access::Editable : TextBox::Access::Locked,
                                        input ? kGreen : kRed, large, b.container(design.container)),
                            design.rect));
    }
    c.Command4 = b.default_font_button(kCommand4.rect, kCommand4.caption, c.Frame2);
}

void build_batch_panel(const ControlBuilder& b, MainWindowWidgets& c)
{
    for (const Captioned& design : kFrame4) {
        c.Frame4.add(b.captioned_frame(design, c.Frame3));
    }
    const QFont small = song_font(kSmallPoints);
    for (const TextArea& design : kRichTextBox1) {
        auto* box = b.place(new RichTextBox(design.background, small, b.container(design.container)), design.rect);
        box->setPlainText(QString::fromUtf8(design.text));
        c.RichTextBox1.add(box);
    }
    for (const Captioned& design : kCommand6) {
        c.Command6.add(b.default_font_button(design.rect, design.caption, c.Frame3));
    }
    for (const Captioned& design : kLabel2) {
        c.Label2.add(b.label({Container::OutputFrame, design.rect, design.caption}, kNoteColour, b.ui_font()));
    }
}

}  // namespace

MainWindowWidgets build_main_window_widgets(QWidget& client, const TwipsScale& scale)
{
    MainWindowWidgets c;
    const ControlBuilder builder(scale, c);
    c.Frame2 = builder.place(new QWidget(&client), kFrame2);
    c.Frame3 = builder.place(new QWidget(&client), kFrame3);
    build_single_character_panel(builder, c);
    build_batch_panel(builder, c);
    return c;
}

}  // namespace zivaro
