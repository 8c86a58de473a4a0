#pragma once

// Where every control of the main window stands, what it says and how it looks.
// Positions are twips relative to the control's container; colours 0x00BBGGRR.

#include <cstdint>

#include "platform/twips.h"

namespace zivaro::layout {

inline constexpr int kClientWidth = 9675;
inline constexpr int kClientHeight = 8340;

// The two mode panels, both borderless; they overlap almost completely.
inline constexpr TwipsRect kFrame2{60, 60, 9495, 8235};  // single-character mode
inline constexpr TwipsRect kFrame3{60, 120, 9495, 8175};  // batch mode

inline constexpr std::uint32_t kCaptionBlue = 0xFF0000;
inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kRed = 0x0000FF;
inline constexpr std::uint32_t kGreen = 0x008000;
inline constexpr double kSmallPoints = 10.5;
inline constexpr double kLargePoints = 12;

struct Captioned {
    TwipsRect rect;
    const char* caption;
};

// The controls that sit inside one of the window's frames.
enum class Container { Frame2, CharacterFrame, ResultFrame, InputFrame, OutputFrame };

struct Placed {
    Container container;
    TwipsRect rect;
    const char* caption;
};

// Frame1, indexes 0-3, inside Frame2; captions blue, 宋体 10.5 pt bold.
inline constexpr Captioned kFrame1[] = {
    {{0, 60, 9435, 1215}, "选择汉字拼音第一个拼音"},
    {{0, 1320, 9435, 2115}, "选择汉字拼音"},
    {{0, 3480, 9435, 3075}, "选择汉字"},
    {{0, 7080, 9435, 1095}, "查询结果"},
};

// Label1, indexes 0-9: black, 宋体 10.5 pt bold.
inline constexpr Placed kLabel1[] = {
    {Container::Frame2, {0, 6720, 3495, 255}, "请输入汉字或点击按钮选择汉字:"},
    {Container::ResultFrame, {120, 360, 975, 255}, "拼 音:"},
    {Container::ResultFrame, {120, 720, 915, 255}, "86五笔:"},
    {Container::ResultFrame, {4560, 720, 975, 255}, "98五笔:"},
    {Container::CharacterFrame, {780, 2700, 615, 255}, "一声:"},
    {Container::CharacterFrame, {2460, 2700, 615, 255}, "二声:"},
    {Container::CharacterFrame, {4200, 2700, 615, 255}, "三声:"},
    {Container::CharacterFrame, {5940, 2700, 615, 255}, "四声:"},
    {Container::CharacterFrame, {7800, 2700, 615, 255}, "轻声:"},
    {Container::ResultFrame, {4560, 300, 975, 255}, "区位码:"},
};

// Text1, indexes 0-4, 宋体 12 pt, centred: the input box (green, editable) and
// the four answers (red, locked).
inline constexpr Placed kText1[] = {
    {Container::Frame2, {3420, 6660, 1455, 315}, ""},
    {Container::ResultFrame, {960, 300, 3375, 315}, ""},   // pinyin
    {Container::ResultFrame, {960, 660, 3375, 315}, ""},   // Wubi-86
    {Container::ResultFrame, {5400, 660, 3795, 315}, ""},  // Wubi-98
    {Container::ResultFrame, {5400, 240, 3795, 315}, ""},  // quwei
};

// Command4, the query button: red face, default font.
inline constexpr Placed kCommand4{Container::Frame2, {5280, 6600, 1695, 375}, "查 询"};

// A grid of like buttons filled row by row.
struct ButtonGrid {
    int count;
    int per_row;
    int left;
    int top;
    int column_step;
    int row_step;
    int width;
    int height;
    std::uint32_t face;
    double points;

    constexpr TwipsRect rect(int index) const
    {
        return {left + column_step * (index % per_row), top + row_step * (index / per_row), width, height};
    }
};

inline constexpr ButtonGrid kCommand1{26, 19, 120, 300, 480, 360, 495, 375, 0xFFFFC0, kLargePoints};  // letters
inline constexpr ButtonGrid kCommand2{40, 10, 180, 300, 900, 420, 915, 435, 0xC0FFFF, kLargePoints};  // syllables
inline constexpr ButtonGrid kCommand3{114, 19, 120, 300, 480, 360, 495, 375, 0xC0C0FF, kSmallPoints};  // characters

// The tone legend: swatch Command5 index t (from 1) for tone t, beside Label1
// index t + 3. Size 495 × 375 at top 2580, 宋体 10.5 pt.
struct ToneSwatch {
    int left;
    std::uint32_t face;
};
inline constexpr int kSwatchTop = 2580;
inline constexpr int kSwatchWidth = 495;
inline constexpr int kSwatchHeight = 375;
inline constexpr ToneSwatch kCommand5[] = {
    {1380, 0xC0C0FF}, {3060, 0x80FF80}, {4800, 0xFFFF80}, {6540, 0xFF8080}, {8400, 0xFF80FF},
};

// Batch mode: Frame4 indexes 0-1 inside Frame3, captions blue, 宋体 10.5 pt bold.
inline constexpr Captioned kFrame4[] = {
    {{60, 60, 9375, 3495}, "请输入汉字:"},
    {{120, 4380, 9375, 3615}, "转换结果:"},
};

// RichTextBox1 indexes 0-1, 宋体 10.5 pt: input (light orange) and output (light red).
struct TextArea {
    Container container;
    TwipsRect rect;
    std::uint32_t background;
    const char* text;
};
inline constexpr TextArea kRichTextBox1[] = {
    {Container::InputFrame, {120, 300, 9135, 3075}, 0xC0E0FF, "Zivaro\n"},
    {Container::OutputFrame, {120, 300, 9135, 2355}, 0xC0C0FF, ""},
};
inline constexpr std::uint32_t kRichTextSelection = 0xFF0000;

// Command6 indexes 0-3 inside Frame3: red face, default font.
inline constexpr Captioned kCommand6[] = {
    {{780, 3660, 1575, 495}, "转换为拼音"},
    {{3000, 3660, 1575, 495}, "转换为86五笔"},
    {{5100, 3660, 1575, 495}, "转换为98五笔"},
    {{7260, 3660, 1575, 495}, "转换为区位码"},
};

// Label2 indexes 0-2 inside Frame4 index 1: dark red, default font.
inline constexpr std::uint32_t kNoteColour = 0x000040;
inline constexpr Captioned kLabel2[] = {
    {{180, 2760, 6075, 255}, "说明：1、拼音批量转换暂时不支持多音字；"},
    {{720, 3000, 5835, 255}, "2、五笔转换只任选其中一种；"},
    {{720, 3240, 8415, 255}, "3、“###”表示该字不是汉字，“暂缺”表示该字编码软件的数据库没有收录。"},
};

}  // namespace zivaro::layout
