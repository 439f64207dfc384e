/*
 * Checks reading BMP files and writing PNG files by comparing pixels. MakeBmp builds BMP bytes in
 * memory from kRows, and the reading tests feed them to ReadBmp, intact or with one thing broken.
 * The writing tests go the other way: WritePng makes a file, the local ReadPng decodes it through
 * libpng, and the result must equal the bitmap that went in.
 */
#include "platform/gfx/image_files.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/bmp_image.h"
#include "platform/gfx/picture.h"

namespace platform {
namespace {

using gfx_test::kGray;
using gfx_test::kInk;
using gfx_test::kPaper;
using gfx_test::kRed;

constexpr Color kBlue{0, 0, 255};

// Stores the low byte first, as BMP files do, so 0x1234 becomes 34 12. The vector must already
// reach past `at + 1`, since nothing here grows it.
void PutU16(std::vector<std::uint8_t>& out, std::size_t at, unsigned value) {
  out[at] = static_cast<std::uint8_t>(value);
  out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// The low half goes first, so 40 becomes 28 00 00 00.
void PutU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
  PutU16(out, at, value & 0xffff);
  PutU16(out, at + 2, value >> 16);
}

// A BMP of `rows` as they appear on screen, top row first: 24-bit when `palette` is empty,
// otherwise 4-bit with each pixel naming a palette entry. Rows are padded to 4 bytes and
// stored bottom-up unless `top_down`.
std::vector<std::uint8_t> MakeBmp(const std::vector<std::vector<Color>>& rows,
                                  const std::vector<Color>& palette, bool top_down) {
  // There must be at least one row, and each row must be as long as the first, because the width
  // is taken from that one alone.
  const int width = static_cast<int>(rows[0].size());
  const int height = static_cast<int>(rows.size());
  const int bits = palette.empty() ? 24 : 4;
  // Rounds the bits of a row up to whole 32-bit words. Three pixels take 72 bits at 24 bits each,
  // and (72 + 31) / 32 * 4 is 12 bytes; at 4 bits each they take 12 bits, which gives 4 bytes.
  const std::size_t stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
  // The file header takes 14 bytes and the info header 40, then come 4 bytes for each palette
  // entry. Five colours put the pixels at 74.
  const std::size_t pixels_at = 54 + 4 * palette.size();
  // The zero fill matters: it leaves the compression field at "none", clears the padding, and lets
  // the 4-bit branch OR its pixels into place.
  std::vector<std::uint8_t> out(pixels_at + stride * static_cast<std::size_t>(height), 0);
  out[0] = 'B';
  out[1] = 'M';
  PutU32(out, 2, static_cast<std::uint32_t>(out.size()));
  PutU32(out, 10, static_cast<std::uint32_t>(pixels_at));
  PutU32(out, 14, 40);
  PutU32(out, 18, static_cast<std::uint32_t>(width));
  // A negative height marks a picture stored top row first. The cast keeps its two's complement
  // bits, so -2 is stored as 0xfffffffe.
  PutU32(out, 22, static_cast<std::uint32_t>(top_down ? -height : height));
  PutU16(out, 26, 1);
  PutU16(out, 28, static_cast<unsigned>(bits));
  PutU32(out, 46, static_cast<std::uint32_t>(palette.size()));
  for (std::size_t i = 0; i < palette.size(); ++i) {
    out[54 + 4 * i] = palette[i].b;
    out[55 + 4 * i] = palette[i].g;
    out[56 + 4 * i] = palette[i].r;
  }
  for (int y = 0; y < height; ++y) {
    // Stored bottom-up, screen row 0 of a picture 2 rows high lands in stored row 1, and row 1 in
    // stored row 0.
    const std::size_t row_at =
        pixels_at + stride * static_cast<std::size_t>(top_down ? y : height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const Color c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      if (bits == 24) {
        const std::size_t at = row_at + 3 * static_cast<std::size_t>(x);
        out[at] = c.b;
        out[at + 1] = c.g;
        out[at + 2] = c.r;
      } else {
        // The search has no end check, so every colour in `rows` must also be in `palette`.
        std::size_t index = 0;
        while (!(palette[index] == c)) ++index;
        // Two pixels share a byte, the left one in the high half. With the palette of the tests,
        // red, ink and paper are 1, 2 and 0, so the first row is stored as 12 00 and two bytes of
        // padding.
        out[row_at + x / 2] |= static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
      }
    }
  }
  return out;
}

// Odd widths make every row padded, in both formats.
const std::vector<std::vector<Color>> kRows = {
    {kRed, kInk, kPaper},
    {kBlue, kGray, kRed},
};

// The size is asserted first, so the loop runs only over a picture that really has these pixels.
void ExpectRows(const Bitmap& bitmap) {
  ASSERT_EQ(bitmap.width(), 3);
  ASSERT_EQ(bitmap.height(), 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(bitmap.At(x, y), kRows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)])
          << x << "," << y;
    }
  }
}

TEST(ReadBmpTest, ReadsFourAndTwentyFourBitPicturesStoredEitherWay) {
  // Holds all five colours of kRows, as MakeBmp needs, in another order than the pixels use them,
  // so mixed-up indexes show.
  const std::vector<Color> palette = {kPaper, kRed, kInk, kBlue, kGray};
  for (const bool top_down : {false, true}) {
    for (const bool indexed : {false, true}) {
      SCOPED_TRACE(testing::Message() << "top_down " << top_down << " indexed " << indexed);
      std::string error;
      const auto bitmap =
          ReadBmp(MakeBmp(kRows, indexed ? palette : std::vector<Color>{}, top_down), &error);
      ASSERT_TRUE(bitmap.has_value()) << error;
      ExpectRows(*bitmap);
    }
  }
}

TEST(ReadBmpTest, RejectsWhatItCannotReadAndSaysWhy) {
  const std::vector<Color> palette = {kPaper, kRed, kInk, kBlue, kGray};
  // A 4-bit file of 82 bytes: 54 of headers, 20 of palette and two rows of 4. Each case below
  // damages its own copy of it, so no change leaks into the next case.
  const std::vector<std::uint8_t> good = MakeBmp(kRows, palette, false);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* message;
  };
  std::vector<Case> cases;
  const auto add = [&](const char* what, const char* message, auto change) {
    std::vector<std::uint8_t> bytes = good;
    change(bytes);
    cases.push_back({what, std::move(bytes), message});
  };
  add("truncated pixels", "cut short", [](auto& b) { b.pop_back(); });
  add("truncated header", "ends inside its headers", [](auto& b) { b.resize(30); });
  // Sixty bytes leave the headers whole but only 6 of the 20 palette bytes.
  add("truncated palette", "ends inside its palette", [](auto& b) { b.resize(60); });
  add("empty", "not a BMP", [](auto& b) { b.clear(); });
  add("not BM", "not a BMP", [](auto& b) { b[0] = 'P'; });
  add("8-bit", "8 bits per pixel", [](auto& b) { PutU16(b, 28, 8); });
  add("run-length", "compressed", [](auto& b) { PutU32(b, 30, 2); });
  add("core header", "old format of 12 bytes", [](auto& b) { PutU32(b, 14, 12); });
  add("zero width", "not a usable picture size", [](auto& b) { PutU32(b, 18, 0); });
  add("zero height", "not a usable picture size", [](auto& b) { PutU32(b, 22, 0); });
  // Offset 20 lies inside the 54 bytes of headers, where no pixels can start.
  add("pixels before headers", "cut short", [](auto& b) { PutU32(b, 10, 20); });
  add("pixels past the end", "cut short", [](auto& b) { PutU32(b, 10, 0xfffffff0u); });
  // The palette shrinks to two entries while the pixels still use indexes up to 4.
  add("index past palette", "past the end of its palette", [](auto& b) { PutU32(b, 46, 2); });

  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ReadBmp(c.bytes, &error).has_value()) << c.what;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
  }
  // The error pointer may be null, even when reading fails.
  EXPECT_FALSE(ReadBmp(std::vector<std::uint8_t>{'B'}, nullptr).has_value());
}

class WritePngTest : public testing::Test {
 protected:
  // Runs after failed tests too. Where no file was written, unlink just fails and its result is
  // ignored.
  void TearDown() override { unlink(path_.c_str()); }
  // One file per process, so that test runs of several builds at once never share it.
  std::string path_ =
      testing::TempDir() + "gfx_write_png_test-" + std::to_string(getpid()) + ".png";
};

// The decoded pixels of a PNG file, and whether it was written with a palette.
struct ReadPicture {
  Bitmap pixels;
  bool palette = false;
};

// Uses EXPECT and not ASSERT, because ASSERT can only leave a function that returns void. A failed
// read is therefore reported, and the function still goes on.
ReadPicture ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  EXPECT_NE(png_image_begin_read_from_file(&image, path.c_str()), 0) << image.message;
  ReadPicture read;
  // Must be read before the next line replaces the file's own format with the one wanted for the
  // output.
  read.palette = (image.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
  // Makes libpng expand a palette into plain RGB. PNG_IMAGE_SIZE depends on this format, so the
  // buffer is sized after it is set.
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  EXPECT_NE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr), 0) << image.message;
  const int width = static_cast<int>(image.width);
  read.pixels = Bitmap(width, static_cast<int>(image.height));
  for (std::size_t i = 0; i < rgb.size() / 3; ++i) {
    // The bytes come row by row without padding, so with a width of 3 pixel 4 goes to x 1, y 1.
    read.pixels.Set(static_cast<int>(i) % width, static_cast<int>(i) / width,
                    Color{rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]});
  }
  return read;
}

TEST_F(WritePngTest, WritesEveryPixelAsRgb) {
  Bitmap bitmap(3, 2, kPaper);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      bitmap.Set(x, y, kRows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
    }
  }
  std::string error;
  ASSERT_TRUE(WritePng(bitmap, path_, &error)) << error;
  EXPECT_EQ(ReadPng(path_).pixels, bitmap);
}

// Up to 256 colours go into a palette of as few bits a pixel as they need (1, 2, 4 or 8), more
// are written as RGB; the pixels read back are the same either way.
TEST_F(WritePngTest, APictureOfAtMost256ColoursHasAPaletteAndTheSamePixels) {
  // The counts sit on both sides of each step in bits a pixel, and 256 and 257 on both sides of
  // the palette limit.
  for (const int colors : {1, 2, 3, 4, 5, 16, 17, 255, 256, 257, 1000}) {
    Bitmap bitmap(40, 30, kPaper);
    // There are 1200 pixels, so even 1000 colours all occur. Red takes the low byte of the number
    // and green the high one: colour 256 is (0, 1, 200), distinct from colour 0 at (0, 0, 200).
    for (int i = 0; i < 40 * 30; ++i) {
      const int c = i % colors;
      bitmap.Set(i % 40, i / 40,
                 Color{static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8), 200});
    }
    std::string error;
    ASSERT_TRUE(WritePng(bitmap, path_, &error)) << error;
    const ReadPicture read = ReadPng(path_);
    EXPECT_EQ(read.pixels, bitmap) << colors << " colours";
    EXPECT_EQ(read.palette, colors <= 256) << colors << " colours";
  }
}

TEST_F(WritePngTest, ReportsAPlaceItCannotWrite) {
  std::string error;
  EXPECT_FALSE(WritePng(Bitmap(2, 2), "/nonexistent-folder/x.png", &error));
  EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos) << error;
  // This path can be written, so the refusal comes from the empty picture.
  EXPECT_FALSE(WritePng(Bitmap(), path_, &error));
  EXPECT_NE(error.find("empty"), std::string::npos) << error;
}

}  // namespace
}  // namespace platform
