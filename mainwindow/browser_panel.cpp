#include "mainwindow/browser_panel.h"

#include "dictionary/tone_marks.h"
#include "mainwindow/main_window_layout.h"
#include "mainwindow/panel_parts.h"
#include "platform/fonts.h"

namespace zivaro {

BrowserPanel::BrowserPanel(const Dictionary& dictionary, QWidget* parent)
    : QWidget(parent), dictionary_(dictionary), letter_frame_(panel_parts::captioned_frame(layout::kLetterFrame, this)),
      syllable_frame_(panel_parts::captioned_frame(layout::kSyllableFrame, this)),
      character_frame_(panel_parts::captioned_frame(layout::kCharacterFrame, this))
{
    setGeometry(layout::kBrowserPanel);
    panel_parts::button_grid(layout::kLetterGrid, letter_buttons_, letter_frame_);
    for (int letter = 0; letter < letter_count(); ++letter) {
        letter_button(letter).setText(QString(QChar(u'A' + letter)));
    }
    panel_parts::button_grid(layout::kSyllableGrid, syllable_buttons_, syllable_frame_);
    panel_parts::button_grid(layout::kCharacterGrid, character_buttons_, character_frame_);

    const QFont label_font = song_font(layout::kSmallPoints, true);
    const QFont swatch_font = song_font(layout::kSmallPoints);
    for (std::size_t t = 0; t < tone_swatches_.size(); ++t) {
        const layout::ToneLegendEntry& entry = layout::kToneLegend[t];
        tone_swatches_[t] = new ColourButton(entry.colour, character_frame_);
        tone_swatches_[t]->setGeometry(entry.swatch);
        tone_swatches_[t]->setFont(swatch_font);
        tone_labels_[t] = panel_parts::label(entry.label, layout::kBlack, label_font, character_frame_);
    }

    connect(&letter_buttons_, &QButtonGroup::idClicked, this, &BrowserPanel::choose_letter);
    connect(&syllable_buttons_, &QButtonGroup::idClicked, this, &BrowserPanel::choose_syllable);
    connect(&character_buttons_, &QButtonGroup::idClicked, this, &BrowserPanel::choose_character);
}

ColourButton& BrowserPanel::letter_button(int letter) const
{
    return panel_parts::grid_button(letter_buttons_, letter);
}

ColourButton& BrowserPanel::syllable_button(int syllable) const
{
    return panel_parts::grid_button(syllable_buttons_, syllable);
}

ColourButton& BrowserPanel::character_button(int character) const
{
    return panel_parts::grid_button(character_buttons_, character);
}

ColourButton& BrowserPanel::tone_swatch(int tone) const
{
    return *tone_swatches_.at(static_cast<std::size_t>(tone - 1));
}

QLabel& BrowserPanel::tone_label(int tone) const
{
    return *tone_labels_.at(static_cast<std::size_t>(tone - 1));
}

int BrowserPanel::letter_count() const
{
    return static_cast<int>(letter_buttons_.buttons().size());
}

int BrowserPanel::syllable_count() const
{
    return static_cast<int>(syllable_buttons_.buttons().size());
}

int BrowserPanel::character_count() const
{
    return static_cast<int>(character_buttons_.buttons().size());
}

void BrowserPanel::choose_letter(int letter)
{
    for (int i = 0; i < syllable_count(); ++i) {
        syllable_button(i).setText(QString());
    }
    const QString name = letter_button(letter).text().toLower();
    if (!name.isEmpty()) {
        const auto syllables =
            dictionary_.syllables_of_letter(name.front().unicode(), static_cast<std::size_t>(syllable_count()));
        for (std::size_t i = 0; i < syllables.size(); ++i) {
            syllable_button(static_cast<int>(i)).setText(QString::fromStdU16String(syllables[i]));
        }
    }
    choose_syllable(0);
}

void BrowserPanel::clear_character_button(ColourButton& button)
{
    button.setText(QString());
    button.set_colour(layout::kWhite);
    button.setToolTip(QString());
}

void BrowserPanel::choose_syllable(int syllable)
{
    for (int i = 0; i < character_count(); ++i) {
        clear_character_button(character_button(i));
    }
    const std::u16string name = syllable_button(syllable).text().toLower().toStdU16String();
    const auto placed = dictionary_.characters_of_syllable(name, static_cast<std::size_t>(character_count()));

    std::array<QString, kToneCount + 1> marked;  // the tone-marked syllable, by tone
    for (int tone = 1; tone <= kToneCount; ++tone) {
        marked[tone] = QString::fromStdU16String(mark_tones(name + static_cast<char16_t>(u'0' + tone)));
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        ColourButton& button = character_button(static_cast<int>(i));
        const int tone = placed[i].tone;
        button.setText(QString::fromStdU16String(placed[i].character));
        button.setToolTip(QStringLiteral("拼音：") + marked[tone] + QStringLiteral("  "));
        // The legend's swatch decides the colour, so grid and legend always agree.
        button.set_colour(tone_swatch(tone).colour());
    }
    choose_character(0);
}

void BrowserPanel::choose_character(int character)
{
    emit character_chosen(character_button(character).text());
}

}  // namespace zivaro
