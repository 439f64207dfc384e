#include "platform/gfx/image_files.h"

#include <png.h>

#include <cstdint>

namespace platform {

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
  image.format = PNG_FORMAT_RGB;
  const auto* rgb = reinterpret_cast<const std::uint8_t*>(bitmap.pixels().data());
  const bool ok = png_image_write_to_file(&image, path.c_str(), 0, rgb, 0, nullptr) != 0;
  const std::string message = image.message;
  png_image_free(&image);
  return ok ? true : fail(message);
}

}  // namespace platform
