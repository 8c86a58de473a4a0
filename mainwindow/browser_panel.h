#pragma once

#include <QButtonGroup>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <array>

#include "dictionary/dictionary.h"
#include "platform/captioned_frame.h"
#include "platform/colour_button.h"

namespace zivaro {

// The pinyin browser: the first letter of a reading, then its syllable, then
// the character from a grid of buttons coloured by tone. Choosing a letter
// chooses its first syllable, choosing a syllable its first character, and a
// chosen character is announced for the query.
class BrowserPanel : public QWidget {
    Q_OBJECT

public:
    BrowserPanel(const Dictionary& dictionary, QWidget* parent);

    void choose_letter(int letter);
    void choose_syllable(int syllable);
    void choose_character(int character);

    ColourButton& letter_button(int letter) const;
    ColourButton& syllable_button(int syllable) const;
    ColourButton& character_button(int character) const;
    ColourButton& tone_swatch(int tone) const;  // tone 1-5
    QLabel& tone_label(int tone) const;
    int letter_count() const;
    int syllable_count() const;
    int character_count() const;

signals:
    // The character of a character button (empty for a blank one).
    void character_chosen(const QString& character);

private:
    void clear_character_button(ColourButton& button);

    const Dictionary& dictionary_;
    CaptionedFrame* letter_frame_;
    CaptionedFrame* syllable_frame_;
    CaptionedFrame* character_frame_;
    QButtonGroup letter_buttons_;
    QButtonGroup syllable_buttons_;
    QButtonGroup character_buttons_;
    std::array<ColourButton*, kToneCount> tone_swatches_{};
    std::array<QLabel*, kToneCount> tone_labels_{};
};

}  // namespace zivaro
