/*
 * Turns the bytes of a BMP file into a Bitmap. ReadBmp first has ReadLayout check the headers, the
 * palette and the file's length, and only then allocates the picture and copies it pixel by pixel
 * through ReadPixel. The byte readers and ReadPixel do no bounds checks of their own, so they rely
 * on that order. A problem at any stage ends in Fail, which gives the caller an empty result and a
 * message.
 */
#include "platform/gfx/bmp_image.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;

// Least significant byte first: 28 00 00 00 in hex reads as 40. The caller must know that at + 3
// lies inside `bytes`.
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
         static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// The same four bytes taken as two's complement, so FF FF FF FF reads as -1; a negative height
// depends on this.
std::int32_t ReadI32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::int32_t>(ReadU32(bytes, at));
}

// What ReadLayout hands to the pixel loop. `stride` is the bytes per stored row with padding, and
// `palette` stays empty for 24-bit pictures.
struct BmpLayout {
  int width = 0;
  int height = 0;
  bool top_down = false;
  int bits = 0;
  std::size_t pixels_at = 0;
  std::size_t stride = 0;
  std::vector<Color> palette;
};

// `error` may be null, in which case the message is dropped.
std::optional<Bitmap> Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = "cannot read the BMP picture: " + std::move(message);
  return std::nullopt;
}

// Checks the headers and the palette and says where the pixel rows are; on a problem fills
// `problem` instead.
std::optional<BmpLayout> ReadLayout(std::span<const std::uint8_t> bytes, std::string& problem) {
  if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') {
    problem = "it does not start with \"BM\", so it is not a BMP file";
    return std::nullopt;
  }
  if (bytes.size() < kFileHeaderSize + 4) {
    problem = "the file ends inside its headers";
    return std::nullopt;
  }
  const std::uint32_t info_size = ReadU32(bytes, kFileHeaderSize);
  if (info_size < kInfoHeaderSize) {
    problem = "its header is an old format of " + std::to_string(info_size) +
              " bytes; save it as a Windows BMP with a 40-byte header";
    return std::nullopt;
  }
  // With info_size at least 40, passing this check means at least 54 bytes, which covers every
  // fixed header offset read below.
  if (bytes.size() < kFileHeaderSize + std::size_t{info_size}) {
    problem = "the file ends inside its headers";
    return std::nullopt;
  }
  BmpLayout layout;
  const std::int64_t width = ReadI32(bytes, 18);
  const std::int64_t height = ReadI32(bytes, 22);
  layout.bits = ReadU16(bytes, 28);
  const std::uint32_t compression = ReadU32(bytes, 30);
  if (ReadU16(bytes, 26) != 1 || (layout.bits != 4 && layout.bits != 24)) {
    problem = "it has " + std::to_string(layout.bits) +
              " bits per pixel; only 4-bit palette and 24-bit pictures can be read";
    return std::nullopt;
  }
  if (compression != kUncompressed) {
    problem = "it is compressed; save it uncompressed";
    return std::nullopt;
  }
  if (width <= 0 || height == 0 || width > 65535 || height > 65535 || height < -65535) {
    problem = "its size " + std::to_string(width) + " by " + std::to_string(height) +
              " is not a usable picture size";
    return std::nullopt;
  }
  layout.width = static_cast<int>(width);
  // A negative height marks rows stored from the top down; the size itself is the absolute value.
  layout.top_down = height < 0;
  layout.height = static_cast<int>(height < 0 ? -height : height);
  // Rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
  // words, so 12 bytes.
  layout.stride = (static_cast<std::size_t>(layout.width) * layout.bits + 31) / 32 * 4;

  if (layout.bits == 4) {
    const std::uint32_t used = ReadU32(bytes, 46);
    // A count of 0 stands for the full 16 colours.
    const std::size_t colors = used == 0 ? 16 : used;
    const std::size_t palette_at = kFileHeaderSize + info_size;
    if (colors > 16 || bytes.size() < palette_at + 4 * colors) {
      problem =
          colors > 16 ? "its palette has more than 16 colours" : "the file ends inside its palette";
      return std::nullopt;
    }
    for (std::size_t i = 0; i < colors; ++i) {
      const std::size_t at = palette_at + 4 * i;
      // Entries are stored blue, green, red and an unused byte, hence the reversed order.
      layout.palette.push_back(Color{bytes[at + 2], bytes[at + 1], bytes[at]});
    }
  }
  layout.pixels_at = ReadU32(bytes, 10);
  const std::size_t needed = layout.pixels_at + layout.stride * std::size_t(layout.height);
  if (layout.pixels_at < kFileHeaderSize + info_size || bytes.size() < needed) {
    problem = "the file is cut short: its pixels need " + std::to_string(needed) +
              " bytes but it has " + std::to_string(bytes.size());
    return std::nullopt;
  }
  return layout;
}

// Reads the pixel at column `x` of a row; returns false for a palette index past the palette.
bool ReadPixel(const BmpLayout& layout, const std::uint8_t* row, int x, Color& out) {
  if (layout.bits == 24) {
    const std::uint8_t* p = row + 3 * static_cast<std::size_t>(x);
    out = Color{p[2], p[1], p[0]};
    return true;
  }
  const std::uint8_t pair = row[x / 2];
  // The left pixel of a pair is in the high half: 0x3A gives index 3 at even x and 10 at odd x.
  const std::size_t index = x % 2 == 0 ? pair >> 4 : pair & 0x0f;
  if (index >= layout.palette.size()) return false;
  out = layout.palette[index];
  return true;
}

}  // namespace

std::optional<Bitmap> ReadBmp(std::span<const std::uint8_t> bytes, std::string* error) {
  std::string problem;
  const std::optional<BmpLayout> layout = ReadLayout(bytes, problem);
  if (!layout) return Fail(error, problem);
  Bitmap bitmap(layout->width, layout->height);
  for (int y = 0; y < layout->height; ++y) {
    // Bottom-up files store the last row first: with height 3, y = 0 reads stored row 2.
    const int stored_row = layout->top_down ? y : layout->height - 1 - y;
    const std::uint8_t* row =
        bytes.data() + layout->pixels_at + layout->stride * static_cast<std::size_t>(stored_row);
    for (int x = 0; x < layout->width; ++x) {
      Color c;
      if (!ReadPixel(*layout, row, x, c)) {
        return Fail(error, "a pixel names a colour past the end of its palette");
      }
      bitmap.SetInside(x, y, c);
    }
  }
  // SetInside records nothing, so without this the bitmap would still count as all black and a
  // later black FillRect would be skipped.
  bitmap.MarkWritten(bitmap.bounds());
  return bitmap;
}

}  // namespace platform
