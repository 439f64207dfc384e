/*
 * Turns short texts into pixel masks that carry no colour. Capitals are polygons in an 8 by 10
 * unit design space: the letter is looked up, and each pixel centre of its box is mapped back to
 * units and tested against the ink and cut polygons. Digits come from a table of 3 by 5 cells
 * instead, each cell blown up to a square of pixels. Both paths start from an empty mask and add
 * only ink, so the gaps between characters stay uncovered.
 */
#include "block_letters.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

struct Vertex {
  double x;
  double y;
};

using Polygon = std::vector<Vertex>;

// A letter is the pixels inside some ink polygon and inside no cut polygon.
struct LetterDesign {
  char letter;
  std::vector<Polygon> ink;
  std::vector<Polygon> cuts;
};

// The design space of the polygons below, in units, with y growing downwards. Changing either
// number rescales the mask but not the polygons.
constexpr double kWidth = 8;
constexpr double kHeight = 10;

Polygon Box(double left, double top, double right, double bottom) {
  return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

const std::vector<LetterDesign>& Designs() {
  // Built on the first call and kept until the program ends, so the pointers FindDesign hands out
  // stay valid.
  static const std::vector<LetterDesign> designs = {
      {'A',
       {{{0, 10}, {0, 2.5}, {2.5, 0}, {5.5, 0}, {8, 2.5}, {8, 10}}},
       {Box(3, 2.6, 5, 4.8), Box(3, 7, 5, 10)}},
      {'D', {{{0, 0}, {5.5, 0}, {8, 2.5}, {8, 7.5}, {5.5, 10}, {0, 10}}}, {Box(3, 2.6, 5, 7.4)}},
      {'E', {Box(0, 0, 3, 10), Box(0, 0, 8, 2.6), Box(0, 3.8, 6.6, 6.2), Box(0, 7.4, 8, 10)}, {}},
      {'K',
       {Box(0, 0, 3, 10),
        {{2.4, 5.6}, {5, 0}, {8.3, 0}, {5.6, 5.6}},
        {{2.6, 4.4}, {5.6, 4.4}, {8.3, 10}, {5, 10}}},
       {}},
      {'L', {Box(0, 0, 3, 10), Box(0, 7.4, 8, 10)}, {}},
      {'N', {Box(0, 0, 3, 10), Box(5, 0, 8, 10), {{0, 0}, {3, 0}, {8, 10}, {5, 10}}}, {}},
      {'O',
       {{{2.5, 0}, {5.5, 0}, {8, 2.5}, {8, 7.5}, {5.5, 10}, {2.5, 10}, {0, 7.5}, {0, 2.5}}},
       {Box(3, 2.6, 5, 7.4)}},
      {'R',
       {Box(0, 0, 3, 10),
        {{0, 0}, {5.5, 0}, {8, 2.4}, {8, 4.2}, {5.8, 6.4}, {0, 6.4}},
        {{3, 5.4}, {6, 5.4}, {8, 10}, {5, 10}}},
       {Box(3, 2.4, 5, 4)}},
      {'Y',
       {{{0, 0}, {3.2, 0}, {5.5, 5.6}, {2.5, 5.6}},
        {{4.8, 0}, {8, 0}, {5.5, 5.6}, {2.5, 5.6}},
        Box(2.5, 5, 5.5, 10)},
       {}},
      {'Z', {Box(0, 0, 8, 2.6), Box(0, 7.4, 8, 10), {{5, 2.4}, {8, 2.4}, {3, 7.6}, {0, 7.6}}}, {}},
  };
  return designs;
}

const LetterDesign* FindDesign(char letter) {
  for (const LetterDesign& design : Designs()) {
    if (design.letter == letter) return &design;
  }
  // RenderBlockText draws nothing for a null design but still advances by a full letter, which is
  // how a space comes out.
  return nullptr;
}

// Even-odd crossing test; a pixel belongs to a shape when its centre does.
bool Inside(const Polygon& polygon, double x, double y) {
  bool inside = false;
  // j trails i by one and starts at the last vertex, so the edge that closes the polygon is tested
  // too.
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vertex& a = polygon[i];
    const Vertex& b = polygon[j];
    // The first test is true only when the edge's ends lie on different sides of y, so a
    // horizontal edge never reaches the division. For the A's corner from (2.5, 0) to (0, 2.5), a
    // point at y = 1 meets the edge at x = 1.5: x = 1 toggles, x = 2 does not.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

bool InsideAny(const std::vector<Polygon>& polygons, double x, double y) {
  for (const Polygon& polygon : polygons) {
    if (Inside(polygon, x, y)) return true;
  }
  return false;
}

void DrawLetter(PixelMask& mask, const LetterDesign& design, int left, double unit_px) {
  // The loop stops at the rounded letter width, so ink past 8 units, like the K's corners at 8.3,
  // is cut off instead of running into the gap.
  const int width = static_cast<int>(std::lround(kWidth * unit_px));
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < width; ++x) {
      // At 2.5 pixels a unit the 20 columns sample from 0.2 to 7.8 units.
      const double ux = (x + 0.5) / unit_px;
      const double uy = (y + 0.5) / unit_px;
      if (InsideAny(design.ink, ux, uy) && !InsideAny(design.cuts, ux, uy)) {
        mask.Set(left + x, y, true);
      }
    }
  }
}

// Each digit as five rows of three cells, bit 2 the left cell.
constexpr std::array<std::array<unsigned char, 5>, 10> kDigitRows = {{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 3, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 1, 2, 2},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
}};

}  // namespace

PixelMask RenderBlockText(std::string_view text, double unit_px, int gap) {
  const int letter_width = static_cast<int>(std::lround(kWidth * unit_px));
  const int count = static_cast<int>(text.size());
  // Gaps stand only between letters: eight letters at 2.5 pixels a unit with a gap of 4 take 8 *
  // 20 + 7 * 4 = 188 pixels.
  PixelMask mask(count * letter_width + (count - 1) * gap,
                 static_cast<int>(std::lround(kHeight * unit_px)));
  for (int i = 0; i < count; ++i) {
    if (const LetterDesign* design = FindDesign(text[static_cast<std::size_t>(i)])) {
      DrawLetter(mask, *design, i * (letter_width + gap), unit_px);
    }
  }
  return mask;
}

PixelMask RenderSmallDigits(std::string_view digits, int cell_px) {
  const int count = static_cast<int>(digits.size());
  // A digit takes four cells including its gap, and the last one needs no gap: two digits are 7
  // cells wide.
  PixelMask mask((4 * count - 1) * cell_px, 5 * cell_px);
  for (int i = 0; i < count; ++i) {
    // The distance from '0' is the table index, so the text must hold nothing but decimal digits.
    const auto& rows =
        kDigitRows[static_cast<std::size_t>(digits[static_cast<std::size_t>(i)] - '0')];
    for (int row = 0; row < 5; ++row) {
      for (int column = 0; column < 3; ++column) {
        // A row value of 6 is binary 110: columns 0 and 1 are inked and column 2 is skipped.
        if ((rows[static_cast<std::size_t>(row)] >> (2 - column) & 1) == 0) continue;
        for (int dy = 0; dy < cell_px; ++dy) {
          for (int dx = 0; dx < cell_px; ++dx) {
            mask.Set((4 * i + column) * cell_px + dx, row * cell_px + dy, true);
          }
        }
      }
    }
  }
  return mask;
}
