#pragma once

#include <png.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/color.h"

namespace platform {

// Reads a PNG the program wrote back into a bitmap, through libpng, so that tests compare
// decoded pixels rather than file bytes.
inline std::optional<Bitmap> ReadPng(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr) == 0) return std::nullopt;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      const png_byte* p = &bytes[3 * (static_cast<std::size_t>(y) * image.width + x)];
      bitmap.Set(x, y, Color{p[0], p[1], p[2]});
    }
  }
  return bitmap;
}

}  // namespace platform
