#pragma once

#include <QButtonGroup>
#include <QLabel>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

#include "dictionary/dictionary.h"
#include "platform/captioned_frame.h"
#include "platform/colour_button.h"

namespace zivaro {

// The pinyin browser: the first letter of a reading, then its syllable, then
// the character from a grid of buttons coloured by tone. Choosing a letter
// chooses its first syllable, choosing a syllable its first character, and a
// chosen character is announced for the query. A syllable with more
// characters than the grid has buttons shows them in pages, turned by the bar
// beside the grid, the mouse wheel over it, or Page Up and Page Down.
// Syllables are written as a reader writes them, ü where the dictionary has v.
class BrowserPanel : public QWidget {
    Q_OBJECT

public:
    BrowserPanel(const Dictionary& dictionary, QWidget* parent);

    // Once the dictionary is loaded: disables the letters no reading begins
    // with (I, U and V in Mandarin), saying why in their tips, and chooses the
    // first letter.
    void start_browsing();

    // Opens a syllable (in the dictionary's spelling) as if its letter and
    // its button had been chosen; false when no button holds it.
    bool open_syllable(const QString& syllable);

    // Shows in the grid, in pages, the characters among `texts` (what a typed
    // code found), each coloured by the tone of its most used reading.
    void show_found_characters(const QStringList& texts);

    void choose_letter(int letter);
    void choose_syllable(int syllable);
    void choose_character(int character);

    // Shows page `page` of the chosen syllable's characters.
    void show_page(int page);
    int page_count() const { return static_cast<int>(pages_.size()); }
    int current_page() const { return page_; }
    QScrollBar& page_bar() const { return *page_bar_; }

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clear_character_button(ColourButton& button);
    void show_pages(std::vector<std::vector<ToneCharacter>> pages);
    QString reading_tip(const ToneCharacter& character) const;
    int most_used_tone(char16_t character) const;
    void turn_page(int pages);

    const Dictionary& dictionary_;
    CaptionedFrame* letter_frame_;
    CaptionedFrame* syllable_frame_;
    CaptionedFrame* character_frame_;
    QButtonGroup letter_buttons_;
    QButtonGroup syllable_buttons_;
    QButtonGroup character_buttons_;
    std::array<ColourButton*, kToneCount> tone_swatches_{};
    std::array<QLabel*, kToneCount> tone_labels_{};
    QScrollBar* page_bar_;
    std::vector<std::u16string> syllables_;  // the chosen letter's, as the dictionary spells them
    std::vector<std::vector<ToneCharacter>> pages_;  // the chosen syllable's characters, page by page
    std::array<QString, kToneCount + 1> marked_;     // its reading in each tone
    bool showing_found_ = false;  // the grid holds what a code found, not a syllable's characters
    int page_ = 0;
};

}  // namespace zivaro
