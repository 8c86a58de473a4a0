// The pinyin browser: letter buttons, syllable buttons and the character grid
// coloured by tone.
#include <array>

#include "platform/bgr_colour.h"
#include "mainwindow/main_window.h"
#include "dictionary/tone_marks.h"

namespace zivaro {

void MainWindow::Command1_Click(int index)
{
    for (int i = 0; i < c_.Command2.size(); ++i) {
        c_.Command2[i].setText(QString());
    }
    const QString letter = c_.Command1[index].text().toLower();
    if (!letter.isEmpty()) {
        const auto syllables = dictionary_.syllables_of_letter(letter.front().unicode(),
                                                   static_cast<std::size_t>(c_.Command2.size()));
        for (std::size_t i = 0; i < syllables.size(); ++i) {
            c_.Command2[static_cast<int>(i)].setText(QString::fromStdU16String(syllables[i]));
        }
    }
    Command2_Click(0);
}

void MainWindow::clear_character_button(FaceButton& button)
{
    button.setText(QString());
    button.set_face_colour(kWhite);
    button.set_tag(QString());
    button.setToolTip(QString());
}

void MainWindow::Command2_Click(int index)
{
    for (int i = 0; i < c_.Command3.size(); ++i) {
        clear_character_button(c_.Command3[i]);
    }
    const std::u16string syllable = c_.Command2[index].text().toLower().toStdU16String();
    const auto placed =
        dictionary_.characters_of_syllable(syllable, static_cast<std::size_t>(c_.Command3.size()));

    std::array<QString, kToneCount + 1> marked;  // the tone-marked syllable, by tone
    for (int tone = 1; tone <= kToneCount; ++tone) {
        marked[tone] = QString::fromStdU16String(mark_tones(syllable + static_cast<char16_t>(u'0' + tone)));
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        FaceButton& button = c_.Command3[static_cast<int>(i)];
        const int tone = placed[i].tone;
        button.setText(QString::fromStdU16String(placed[i].character));
        button.set_tag(marked[tone]);
        button.setToolTip(QStringLiteral("拼音：") + marked[tone] + QStringLiteral("  "));
        // The legend's swatch decides the colour, so grid and legend always agree.
        button.set_face_colour(c_.Command5[tone].face_colour());
    }
    Command3_Click(0);
}

}  // namespace zivaro
