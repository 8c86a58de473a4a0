#pragma once

// Where the news pop-up's parts lie, in pixels of the window, and the sizes
// its artwork is drawn at. scripts/make-artwork reads the numbers from here,
// so that the skin's close cross and picture frame land where the window puts
// its close spot and picture: keep each a plain `inline constexpr` of numbers.

#include <QRect>
#include <QSize>

namespace zivaro::popup_layout {

inline constexpr QSize kWindowSize{258, 261};

// The skin is a little smaller than the label it lies on; the strips it leaves
// take the colour of its outer frame.
inline constexpr QRect kSkinRect{0, 0, 257, 261};
inline constexpr QSize kSkinSize{256, 259};

inline constexpr QRect kTitleRect{4, 4, 229, 17};
inline constexpr QRect kCloseSpotRect{236, 0, 17, 17};  // over the skin's "×"

// The pictures are drawn larger than their place and cut at right and bottom.
inline constexpr QRect kPictureRect{4, 24, 245, 229};
inline constexpr QSize kPictureFileSize{255, 250};

}  // namespace zivaro::popup_layout
