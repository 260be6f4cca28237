// The picture behind the title screen, drawn here rather than shipped as artwork.
#pragma once

#include <QImage>

class QPainter;

namespace gui {

inline constexpr int kTitlePictureWidth = 632;
inline constexpr int kTitlePictureHeight = 437;

// An evening sky over an airfield with a high-wing light aircraft climbing out; darker towards the
// left half and the bottom edge, where the white title texts stand.
// Drawn for `size`: the scene stretches to it, the aircraft keeps its proportions.
QImage TitlePicture(QSize size = QSize(kTitlePictureWidth, kTitlePictureHeight));

inline constexpr int kWindowIconSide = 64;

// The same aircraft on a square of sky, for the window's icon.
QImage WindowIconPicture();

// Paints that icon into the kWindowIconSide square at the origin; the installed icons scale the painter
// for their sizes and paint it into SVG as well.
void PaintWindowIcon(QPainter& p);

}  // namespace gui
