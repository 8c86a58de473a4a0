#pragma once

// Where every widget of the main window stands, what it says and how it looks.
// Places are logical pixels relative to the widget's container.

#include <QColor>
#include <QRect>
#include <QSize>
#include <iterator>

#include "dictionary/answer_kinds.h"

namespace zivaro::layout {

inline constexpr QSize kClientSize{645, 576};  // below the menu bar

// The two mode panels, both borderless; they overlap almost completely.
inline constexpr QRect kSingleCharacterPanel{4, 4, 633, 569};
inline constexpr QRect kBatchPanel{4, 8, 633, 565};

// The single-character mode: the browser above the query, both borderless.
inline constexpr QRect kBrowserPanel{0, 0, 629, 437};
inline constexpr QRect kQueryPanel{0, 440, 629, 129};

inline constexpr QColor kCaptionBlue{0, 0, 255};
inline constexpr QColor kBlack{0, 0, 0};
inline constexpr QColor kRed{255, 0, 0};
inline constexpr QColor kGreen{0, 128, 0};
inline constexpr QColor kWhite{255, 255, 255};
inline constexpr double kSmallPoints = 10.5;
inline constexpr double kLargePoints = 12;

// Frames and labels: their place and caption. Frame captions are blue,
// 宋体 10.5 pt bold.
struct Captioned {
    QRect rect;
    const char* caption;
};

// The browser's frames, in the browser panel.
inline constexpr Captioned kLetterFrame{{0, 4, 629, 81}, "选择汉字拼音第一个拼音"};
inline constexpr Captioned kSyllableFrame{{0, 88, 629, 141}, "选择汉字拼音"};
inline constexpr Captioned kCharacterFrame{{0, 232, 629, 205}, "选择汉字"};

// A grid of like buttons filled row by row.
struct ButtonGrid {
    int count;
    int per_row;
    QPoint first;
    QSize step;
    QSize size;
    QColor colour;
    double points;

    constexpr QRect rect(int index) const
    {
        return {first.x() + step.width() * (index % per_row), first.y() + step.height() * (index / per_row),
                size.width(), size.height()};
    }
};

// The faces of the letter and syllable buttons and of the five tones' buttons,
// which the news pictures show too: scripts/make-artwork reads them from here.
inline constexpr QColor kLetterFace{192, 255, 255};
inline constexpr QColor kSyllableFace{255, 255, 192};
inline constexpr QColor kToneFaces[] = {
    {255, 192, 192}, {128, 255, 128}, {128, 255, 255}, {128, 128, 255}, {255, 128, 255}};

inline constexpr ButtonGrid kLetterGrid{26, 19, {8, 20}, {32, 24}, {33, 25}, kLetterFace, kLargePoints};
inline constexpr ButtonGrid kSyllableGrid{40, 10, {12, 20}, {60, 28}, {61, 29}, kSyllableFace, kLargePoints};
inline constexpr ButtonGrid kCharacterGrid{114, 19, {8, 20}, {32, 24}, {33, 25}, {255, 192, 192}, kSmallPoints};
// Beside the character grid, shown only when a syllable has more characters
// than the grid has buttons: the bar that turns its pages.
inline constexpr QRect kCharacterPageBar{617, 20, 11, 145};

// The tone legend in the character frame: for each tone a label ("一声:"),
// black 宋体 10.5 pt bold, and a swatch in the tone's colour, 宋体 10.5 pt.
struct ToneLegendEntry {
    Captioned label;
    QRect swatch;
    QColor colour;
};
inline constexpr ToneLegendEntry kToneLegend[] = {
    {{{52, 180, 41, 17}, "一声:"}, {92, 172, 33, 25}, kToneFaces[0]},
    {{{164, 180, 41, 17}, "二声:"}, {204, 172, 33, 25}, kToneFaces[1]},
    {{{280, 180, 41, 17}, "三声:"}, {320, 172, 33, 25}, kToneFaces[2]},
    {{{396, 180, 41, 17}, "四声:"}, {436, 172, 33, 25}, kToneFaces[3]},
    {{{520, 180, 41, 17}, "轻声:"}, {560, 172, 33, 25}, kToneFaces[4]},
};

// The query panel: the prompt (black 宋体 10.5 pt bold), the input box (green
// 宋体 12 pt, centred), the query button (red, the desktop's font) and the
// result frame. A one-line box of 宋体 12 pt is 29 pixels high: the face's
// line is 23 and the frame and margins take 6, so g, j, p, q and y keep their
// tails.
inline constexpr int kTextBoxHeight = 29;
inline constexpr Captioned kInputPrompt{{0, 8, 233, 17}, "请输入汉字或点击按钮选择汉字:"};
inline constexpr QRect kInputBox{228, 2, 97, kTextBoxHeight};
inline constexpr Captioned kLookUpButton{{352, 4, 113, 25}, "查 询"};
inline constexpr Captioned kResultFrame{{0, 36, 629, 89}, "查询结果"};

// In the result frame, one answer of each kind in the order of
// kAllLookupKinds: its label (black 宋体 10.5 pt bold) and its read-only box
// (red 宋体 12 pt, centred).
struct AnswerPlace {
    Captioned label;
    QRect box;
};
inline constexpr AnswerPlace kAnswers[] = {
    {{{8, 26, 65, 17}, "拼 音:"}, {64, 20, 225, kTextBoxHeight}},
    {{{8, 58, 61, 17}, "86五笔:"}, {64, 52, 225, kTextBoxHeight}},
    {{{304, 58, 65, 17}, "98五笔:"}, {360, 52, 253, kTextBoxHeight}},
    {{{304, 26, 65, 17}, "区位码:"}, {360, 20, 253, kTextBoxHeight}},
};
static_assert(std::size(kAnswers) == kAnswerKindCount, "each kind of the registry needs its place among the answers");

// The batch panel: the input frame with its text area (light orange), the
// four conversion buttons (red, the desktop's font), the output frame with its
// text area (light red) and the notes (dark red, the desktop's font). Text
// areas use 宋体 10.5 pt; typed text is blue.
inline constexpr Captioned kBatchInputFrame{{4, 4, 625, 233}, "请输入汉字:"};
inline constexpr QRect kBatchInputArea{8, 20, 609, 205};
inline constexpr QColor kBatchInputColour{255, 224, 192};
inline constexpr Captioned kBatchOutputFrame{{8, 292, 625, 261}, "转换结果:"};
inline constexpr QRect kBatchOutputArea{8, 20, 609, 177};
inline constexpr QColor kBatchOutputColour{255, 192, 192};
inline constexpr QColor kBatchTypingColour{0, 0, 255};

// In the order of kAllLookupKinds.
inline constexpr Captioned kConvertButtons[] = {
    {{52, 244, 105, 33}, "转换为拼音"},
    {{200, 244, 105, 33}, "转换为86五笔"},
    {{340, 244, 105, 33}, "转换为98五笔"},
    {{484, 244, 105, 33}, "转换为区位码"},
};
static_assert(std::size(kConvertButtons) == kAnswerKindCount, "each kind of the registry needs its conversion button");

// In the output frame.
inline constexpr QColor kNoteColour{64, 0, 0};
inline constexpr Captioned kBatchNotes[] = {
    {{12, 204, 405, 17}, "说明：1、拼音批量转换按词语判断多音字；"},
    {{48, 220, 389, 17}, "2、五笔转换只任选其中一种；"},
    {{48, 236, 561, 17}, "3、“###”表示该字不是汉字，“暂缺”表示该字编码软件的数据库没有收录。"},
};

}  // namespace zivaro::layout
