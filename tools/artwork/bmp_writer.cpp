/*
 * Serialises a 16-colour canvas into the bytes of a Windows bitmap and, as a separate step, stores
 * bytes in a file. Headers and palette are appended first and the pixel rows after them, all to
 * one growing vector, so the order of the calls is the file layout.
 */
#include "bmp_writer.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "palette.h"

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPaletteSize = 16 * 4;

// The low byte goes first, as BMP requires: 0x1234 is stored as 34 12.
void PutU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xff));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  PutU16(out, value & 0xffff);
  PutU16(out, value >> 16);
}

// Rows hold two pixels a byte and are padded to a multiple of four bytes.
std::uint32_t RowBytes(int width) { return (static_cast<std::uint32_t>(width) + 7) / 8 * 4; }

void PutHeaders(std::vector<std::uint8_t>& out, const IndexedCanvas& canvas,
                std::uint32_t image_size) {
  // The pixels start right after the headers and the palette, at 14 + 40 + 64 = 118. The sizes
  // must match the bytes pushed below.
  const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize + kPaletteSize;
  out.push_back('B');
  out.push_back('M');
  PutU32(out, offset + image_size);
  PutU32(out, 0);
  PutU32(out, offset);
  PutU32(out, kInfoHeaderSize);
  PutU32(out, static_cast<std::uint32_t>(canvas.width()));
  // A positive height tells readers that the bottom row comes first, which is why EncodeBmp4 walks
  // y downwards.
  PutU32(out, static_cast<std::uint32_t>(canvas.height()));
  PutU16(out, 1);  // planes
  PutU16(out, 4);  // bits per pixel
  PutU32(out, 0);  // no compression
  PutU32(out, image_size);
  PutU32(out, 0);   // horizontal resolution unspecified
  PutU32(out, 0);   // vertical resolution unspecified
  PutU32(out, 16);  // colours used
  PutU32(out, 0);   // all colours important
  // Each entry is blue, green, red and a zero byte, four bytes as kPaletteSize assumes.
  for (const PaletteColor& c : kPalette) {
    out.insert(out.end(), {c.b, c.g, c.r, 0});
  }
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp4(const IndexedCanvas& canvas) {
  // A row of 227 pixels fills 114 bytes and is padded to 116.
  const std::uint32_t row_bytes = RowBytes(canvas.width());
  std::vector<std::uint8_t> out;
  PutHeaders(out, canvas, row_bytes * static_cast<std::uint32_t>(canvas.height()));
  for (int y = canvas.height() - 1; y >= 0; --y) {
    // Starting from zeros supplies the padding and lets each pixel be OR-ed into its half of a
    // byte.
    std::vector<std::uint8_t> row(row_bytes, 0);
    for (int x = 0; x < canvas.width(); ++x) {
      // The left pixel of a pair takes the high half: colours 9 and 4 become 0x94. An index above
      // 15 would not fit its half.
      const int shift = x % 2 == 0 ? 4 : 0;
      row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(canvas.At(x, y) << shift);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

bool WriteBytes(const std::vector<std::uint8_t>& bytes, const std::string& path,
                std::string* error) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so the check below also catches a write that fails
  // only at the end.
  file.close();
  if (!file) {
    *error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}
