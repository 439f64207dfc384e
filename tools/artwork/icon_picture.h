#pragma once

#include "indexed_canvas.h"

inline constexpr int kIconSize = 32;

// The program's icon: a lottery ball in front of a small bar chart, on a framed tile.
IndexedCanvas DrawIconPicture();
