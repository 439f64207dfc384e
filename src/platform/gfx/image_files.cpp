#include "platform/gfx/image_files.h"

#include <png.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {
namespace {

constexpr std::size_t kMaxPaletteColors = 256;

// A picture as palette indices, one byte a pixel, and the palette as RGB bytes.
struct PalettePicture {
  std::vector<std::uint8_t> indices;
  std::vector<std::uint8_t> palette;
  std::size_t colors = 0;
};

// Finds the palette index of a colour: an open-addressed table keyed by the 24-bit colour, big
// enough that a full palette leaves it mostly empty.
class ColorIndex {
 public:
  // The colour's index, adding it when it is new; nothing once the palette is full.
  std::optional<std::uint8_t> Find(Color c, PalettePicture& picture) {
    const std::uint32_t key = (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    for (std::size_t slot = (key * 2654435761u) >> 22;; slot = (slot + 1) % kSlots) {
      if (slots_[slot].used && slots_[slot].key == key) return slots_[slot].index;
      if (slots_[slot].used) continue;
      if (picture.colors == kMaxPaletteColors) return std::nullopt;
      const auto index = static_cast<std::uint8_t>(picture.colors++);
      slots_[slot] = Slot{key, index, true};
      picture.palette.insert(picture.palette.end(), {c.r, c.g, c.b});
      return index;
    }
  }

 private:
  static constexpr std::size_t kSlots = 1024;
  struct Slot {
    std::uint32_t key = 0;
    std::uint8_t index = 0;
    bool used = false;
  };
  std::array<Slot, kSlots> slots_{};
};

// The picture with a palette, when it has at most 256 colours.
std::optional<PalettePicture> ToPalette(const Bitmap& bitmap) {
  const std::vector<Color>& pixels = bitmap.pixels();
  PalettePicture picture;
  picture.indices.resize(pixels.size());
  ColorIndex index;
  // Runs of one colour are long in these pictures: the last colour is checked first.
  Color last = pixels.front();
  std::optional<std::uint8_t> last_index = index.Find(last, picture);
  std::uint8_t* out = picture.indices.data();
  for (const Color& c : pixels) {
    if (c != last) {
      last = c;
      last_index = index.Find(c, picture);
      if (!last_index) return std::nullopt;
    }
    *out++ = *last_index;
  }
  return picture;
}

}  // namespace

bool WritePng(const Bitmap& bitmap, const std::string& path, std::string* error) {
  static_assert(sizeof(Color) == 3, "pixels are handed to libpng as packed RGB bytes");
  const auto fail = [&](const std::string& why) {
    if (error != nullptr) *error = "cannot write the picture " + path + ": " + why;
    return false;
  };
  if (bitmap.width() == 0 || bitmap.height() == 0) return fail("the picture is empty");
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.width());
  image.height = static_cast<png_uint_32>(bitmap.height());
  bool ok = false;
  // A picture of few colours is written with a palette, which libpng packs into as few bits a
  // pixel as the colours need: far less to compress, so quicker and smaller, the same pixels.
  if (const std::optional<PalettePicture> palette = ToPalette(bitmap)) {
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = static_cast<png_uint_32>(palette->colors);
    ok = png_image_write_to_file(&image, path.c_str(), 0, palette->indices.data(), 0,
                                 palette->palette.data()) != 0;
  } else {
    image.format = PNG_FORMAT_RGB;
    const auto* rgb = reinterpret_cast<const std::uint8_t*>(bitmap.pixels().data());
    ok = png_image_write_to_file(&image, path.c_str(), 0, rgb, 0, nullptr) != 0;
  }
  const std::string message = image.message;
  png_image_free(&image);
  return ok ? true : fail(message);
}

}  // namespace platform
