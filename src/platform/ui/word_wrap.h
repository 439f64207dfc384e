#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/font.h"

namespace platform {

// The width of `text` when every character advances `spacing` pixels more (or, negative,
// fewer) than the font says.
int SpacedTextWidth(std::string_view text, const Font& font, int spacing);

// Breaks `text` into lines no wider than `width` pixels, at spaces only: a word wider than
// the whole line stands alone on its line (and is cut by the clip when drawn). Runs of spaces
// between words collapse into the break.
std::vector<std::string> WrapText(std::string_view text, int width, const Font& font,
                                  int spacing = 0);

// Wrapped text that must fit a box of `width` by `height`: the lines at the font's own spacing
// when they fit, else at the first tighter spacing (down to `tightest`) that makes them fit,
// else at `tightest`.
struct FittedText {
  std::vector<std::string> lines;
  int spacing = 0;
};
FittedText FitText(std::string_view text, int width, int height, const Font& font, int tightest);

// Draws one line with the given spacing, the glyphs only.
void DrawSpacedText(Bitmap& target, Point at, std::string_view text, const Font& font, int spacing,
                    Color color, const Rect& clip);

}  // namespace platform
