#pragma once

#include <QPushButton>
#include <QString>
#include <cstdint>

namespace zivaro {

// A button whose whole face shows its face colour (given as 0x00BBGGRR), drawn
// flat with a thin bevel so the colour is exact under any style, and carrying a
// free text tag beside its caption.
class FaceButton : public QPushButton {
public:
    FaceButton(std::uint32_t face_bgr, QWidget* parent);

    std::uint32_t face_colour() const { return face_bgr_; }
    void set_face_colour(std::uint32_t face_bgr);

    const QString& tag() const { return tag_; }
    void set_tag(const QString& tag) { tag_ = tag; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::uint32_t face_bgr_;
    QString tag_;
};

}  // namespace zivaro
