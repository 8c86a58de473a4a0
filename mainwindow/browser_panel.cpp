#include "mainwindow/browser_panel.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>
#include <cstdint>

#include "dictionary/answer_text.h"
#include "dictionary/tone_marks.h"
#include "mainwindow/character_pages.h"
#include "mainwindow/main_window_layout.h"
#include "mainwindow/panel_parts.h"
#include "platform/fonts.h"

namespace zivaro {
namespace {

// The dictionary spells ü as v, as keyboards type it.
QString written_syllable(std::u16string syllable)
{
    std::replace(syllable.begin(), syllable.end(), u'v', u'ü');
    return QString::fromStdU16String(syllable);
}

}  // namespace

BrowserPanel::BrowserPanel(const Dictionary& dictionary, QWidget* parent)
    : QWidget(parent), dictionary_(dictionary), letter_frame_(panel_parts::captioned_frame(layout::kLetterFrame, this)),
      syllable_frame_(panel_parts::captioned_frame(layout::kSyllableFrame, this)),
      character_frame_(panel_parts::captioned_frame(layout::kCharacterFrame, this)),
      page_bar_(new QScrollBar(Qt::Vertical, character_frame_))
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

    page_bar_->setGeometry(layout::kCharacterPageBar);
    page_bar_->setPageStep(1);
    page_bar_->setFocusPolicy(Qt::NoFocus);  // the grid takes the keys that turn pages
    page_bar_->hide();
    for (QAbstractButton* button : character_buttons_.buttons()) button->installEventFilter(this);
    character_frame_->installEventFilter(this);

    connect(&letter_buttons_, &QButtonGroup::idClicked, this, &BrowserPanel::choose_letter);
    connect(page_bar_, &QScrollBar::valueChanged, this, &BrowserPanel::show_page);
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

void BrowserPanel::start_browsing()
{
    for (int letter = 0; letter < letter_count(); ++letter) {
        ColourButton& button = letter_button(letter);
        const bool has_readings = !dictionary_.syllables_of_letter(button.text().toLower().front().unicode(), 1).empty();
        button.setEnabled(has_readings);
        button.setToolTip(has_readings ? QString() : QStringLiteral("没有以 %1 开头的拼音").arg(button.text()));
    }
    choose_letter(0);
}

void BrowserPanel::choose_letter(int letter)
{
    for (int i = 0; i < syllable_count(); ++i) {
        syllable_button(i).setText(QString());
    }
    const QString name = letter_button(letter).text().toLower();
    syllables_ = dictionary_.syllables_of_letter(name.front().unicode(), static_cast<std::size_t>(syllable_count()));
    for (std::size_t i = 0; i < syllables_.size(); ++i) {
        syllable_button(static_cast<int>(i)).setText(written_syllable(syllables_[i]));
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
    const std::size_t index = static_cast<std::size_t>(syllable);
    const std::u16string name = index < syllables_.size() ? syllables_[index] : std::u16string();
    for (int tone = 1; tone <= kToneCount; ++tone) {
        marked_[tone] = QString::fromStdU16String(mark_tones(name + static_cast<char16_t>(u'0' + tone)));
    }
    showing_found_ = false;
    show_pages(character_pages(dictionary_.characters_of_syllable(name, SIZE_MAX),
                               static_cast<std::size_t>(character_count())));
    choose_character(0);
}

void BrowserPanel::show_pages(std::vector<std::vector<ToneCharacter>> pages)
{
    pages_ = std::move(pages);
    const QSignalBlocker quiet(page_bar_);
    page_bar_->setRange(0, page_count() - 1);
    page_bar_->setValue(0);
    page_bar_->setVisible(page_count() > 1);
    show_page(0);
}

bool BrowserPanel::open_syllable(const QString& syllable)
{
    if (syllable.isEmpty()) return false;
    const int letter = syllable.front().unicode() - u'a';
    if (letter < 0 || letter >= letter_count() || !letter_button(letter).isEnabled()) return false;
    choose_letter(letter);
    const auto found = std::find(syllables_.begin(), syllables_.end(), syllable.toStdU16String());
    if (found == syllables_.end()) return false;
    const int index = static_cast<int>(found - syllables_.begin());
    choose_syllable(index);
    return true;
}

// In the order found, most used first, not tone by tone. Words do not fit a
// button of the grid; they are answered, not shown.
void BrowserPanel::show_found_characters(const QStringList& texts)
{
    std::vector<std::vector<ToneCharacter>> pages(1);
    for (const QString& text : texts) {
        if (text.size() != 1) continue;
        if (pages.back().size() == static_cast<std::size_t>(character_count())) pages.emplace_back();
        pages.back().push_back({text.toStdU16String(), most_used_tone(text.front().unicode())});
    }
    showing_found_ = true;
    show_pages(std::move(pages));
}

// The tone of a character's most used reading; the neutral tone's colour for
// one the data reads not.
int BrowserPanel::most_used_tone(char16_t character) const
{
    const PinyinData& compiled = dictionary_.pinyin_data();
    const auto readings = compiled.ranked_readings(character);
    const std::string_view reading = readings.empty() ? std::string_view() : compiled.reading(readings.front());
    const int tone = reading.empty() ? kToneCount : reading.back() - '0';
    return tone >= 1 && tone <= kToneCount ? tone : kToneCount;
}

QString BrowserPanel::reading_tip(const ToneCharacter& character) const
{
    const QString reading = showing_found_ ? QString::fromStdU16String(answer_text(dictionary_, LookupKind::Pinyin,
                                                                                   character.character))
                                           : marked_[character.tone] + QStringLiteral("  ");
    return QStringLiteral("拼音：") + reading;
}

void BrowserPanel::show_page(int page)
{
    for (int i = 0; i < character_count(); ++i) {
        clear_character_button(character_button(i));
    }
    page_ = std::clamp(page, 0, page_count() - 1);
    const std::vector<ToneCharacter>& shown = pages_.at(static_cast<std::size_t>(page_));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        ColourButton& button = character_button(static_cast<int>(i));
        const int tone = shown[i].tone;
        button.setText(QString::fromStdU16String(shown[i].character));
        button.setToolTip(reading_tip(shown[i]));
        // The legend's swatch decides the colour, so grid and legend always agree.
        button.set_colour(tone_swatch(tone).colour());
    }
    if (page_bar_->value() != page_) page_bar_->setValue(page_);
    page_bar_->setToolTip(QStringLiteral("第 %1/%2 页").arg(page_ + 1).arg(page_count()));
}

void BrowserPanel::turn_page(int pages)
{
    if (page_count() > 1) show_page(page_ + pages);
}

// The wheel over the grid and Page Up or Page Down on one of its buttons turn
// its pages, as they would scroll a list.
bool BrowserPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (delta != 0 && page_count() > 1) {
            turn_page(delta < 0 ? 1 : -1);
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_PageDown || key == Qt::Key_PageUp) && page_count() > 1) {
            turn_page(key == Qt::Key_PageDown ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BrowserPanel::choose_character(int character)
{
    emit character_chosen(character_button(character).text());
}

}  // namespace zivaro
