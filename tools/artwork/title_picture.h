#pragma once

#include "indexed_canvas.h"

inline constexpr int kTitleWidth = 227;
inline constexpr int kTitleHeight = 140;

// The main window's title picture: the two title words in raised block letters on a framed
// night-blue panel, above a row of numbered balls.
IndexedCanvas DrawTitlePicture();
