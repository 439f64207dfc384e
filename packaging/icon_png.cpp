// Writes the program's icon artwork as a square PNG of one of the desktop's icon sizes, for the
// installed icon theme: keldo_icon_png ICON.bmp SIZE OUT.png
//
// The artwork is drawn pixel by pixel, so it is only ever scaled by whole factors with nearest
// neighbours: a smoothing filter or a fractional factor would blur its one-pixel lines.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/bmp_image.h"
#include "platform/gfx/image_files.h"

namespace {

// Each pixel of the result takes the source pixel under its centre: on growing, every source
// pixel becomes a square block; on shrinking, each block keeps its lower-right pixel, which keeps
// the artwork's one-pixel frame and base line.
platform::Bitmap ScaleNearest(const platform::Bitmap& source, int size) {
  platform::Bitmap scaled(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      scaled.Set(x, y,
                 source.At((2 * x + 1) * source.width() / (2 * size),
                           (2 * y + 1) * source.height() / (2 * size)));
    }
  }
  return scaled;
}

bool IsWholeFactor(int from, int to) { return to >= from ? to % from == 0 : from % to == 0; }

std::optional<platform::Bitmap> ReadArtwork(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot be opened";
    return std::nullopt;
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  return platform::ReadBmp(std::span<const std::uint8_t>(bytes), error);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: keldo_icon_png ICON.bmp SIZE OUT.png\n");
    return 2;
  }
  const std::string_view size_text = argv[2];
  int size = 0;
  const auto [end, ec] =
      std::from_chars(size_text.data(), size_text.data() + size_text.size(), size);
  if (ec != std::errc() || end != size_text.data() + size_text.size() || size < 1) {
    std::fprintf(stderr, "keldo_icon_png: the size must be a whole number of pixels, not %s\n",
                 argv[2]);
    return 2;
  }
  std::string error;
  const std::optional<platform::Bitmap> artwork = ReadArtwork(argv[1], &error);
  if (!artwork) {
    std::fprintf(stderr, "keldo_icon_png: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  if (artwork->width() != artwork->height() || !IsWholeFactor(artwork->width(), size)) {
    std::fprintf(stderr,
                 "keldo_icon_png: %s is %dx%d; %d is not a whole multiple or divisor of it\n",
                 argv[1], artwork->width(), artwork->height(), size);
    return 1;
  }
  if (!platform::WritePng(ScaleNearest(*artwork, size), argv[3], &error)) {
    std::fprintf(stderr, "keldo_icon_png: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
