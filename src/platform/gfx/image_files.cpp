#include "platform/gfx/image_files.h"

#include <png.h>

#include <array>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>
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
  const std::span<const Color> pixels = bitmap.pixels();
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

// Where libpng's writing of a palette picture puts its bytes and, on an error, its message.
struct PaletteWrite {
  std::vector<std::uint8_t> bytes;
  std::array<char, 128> message{};
};

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* write = static_cast<PaletteWrite*>(png_get_io_ptr(png));
  write->bytes.insert(write->bytes.end(), data, data + length);
}

void KeepNothing(png_structp) {}

[[noreturn]] void StopOnError(png_structp png, png_const_charp message) {
  auto* write = static_cast<PaletteWrite*>(png_get_error_ptr(png));
  std::snprintf(write->message.data(), write->message.size(), "%s", message);
  png_longjmp(png, 1);
}

// The bits a pixel needs for `colors` palette entries.
int PaletteDepth(std::size_t colors) {
  if (colors <= 2) return 1;
  if (colors <= 4) return 2;
  return colors <= 16 ? 4 : 8;
}

// Writes the palette picture through libpng's full interface: the same chunks and pixels as its
// simplified one writes, without its conversions, which took a fifth of the time of a shot.
// Nothing with a destructor lives in this frame, which an error leaves by a long jump.
bool WritePalettePng(const PalettePicture& picture, int width, int height, PaletteWrite* write) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, write, StopOnError, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, write, AppendBytes, KeepNothing);
  const int depth = PaletteDepth(picture.colors);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), depth,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // NOLINTNEXTLINE: libpng takes the palette as its own RGB triples, which these bytes are.
  png_set_PLTE(png, info, reinterpret_cast<png_const_colorp>(picture.palette.data()),
               static_cast<int>(picture.colors));
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(png, info);
  if (depth < 8) png_set_packing(png);
  const std::uint8_t* row = picture.indices.data();
  for (int y = 0; y < height; ++y, row += width) png_write_row(png, row);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodePng(const Bitmap& bitmap, std::string* error) {
  static_assert(sizeof(Color) == 3, "pixels are handed to libpng as packed RGB bytes");
  const auto fail = [&](const std::string& why) {
    if (error != nullptr) *error = why;
    return std::nullopt;
  };
  if (bitmap.width() == 0 || bitmap.height() == 0) return fail("the picture is empty");
  // A picture of few colours is written with a palette, packed into as few bits a pixel as the
  // colours need: far less to compress, so quicker and smaller, the same pixels.
  if (const std::optional<PalettePicture> palette = ToPalette(bitmap)) {
    PaletteWrite write;
    write.bytes.reserve(palette->indices.size() / 4);
    if (!WritePalettePng(*palette, bitmap.width(), bitmap.height(), &write)) {
      return fail(write.message[0] != '\0' ? write.message.data() : "libpng could not start");
    }
    return std::move(write.bytes);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.width());
  image.height = static_cast<png_uint_32>(bitmap.height());
  image.format = PNG_FORMAT_RGB;
  // The bound is what the pixels take uncompressed, so one pass always fits.
  std::vector<std::uint8_t> bytes(PNG_IMAGE_PNG_SIZE_MAX(image));
  png_alloc_size_t size = bytes.size();
  const bool ok = png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels().data(),
                                            0, nullptr) != 0;
  const std::string message = image.message;
  png_image_free(&image);
  if (!ok) return fail(message);
  bytes.resize(size);
  return bytes;
}

bool WritePng(const Bitmap& bitmap, const std::string& path, std::string* error,
              data::WriteMode mode, data::Durability durability) {
  std::string why;
  const std::optional<std::vector<std::uint8_t>> bytes = EncodePng(bitmap, &why);
  if (!bytes) {
    if (error != nullptr) *error = "Could not make the picture " + path + ": " + why + ".";
    return false;
  }
  return data::WriteUserFile(
      path, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error,
      mode, durability);
}

}  // namespace platform
