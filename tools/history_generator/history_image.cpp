/*
 * Flattens a finished history into bytes, with a header row, a ring of the latest 182 draws and
 * then the whole archive in order, and saves such bytes to disk. With 420 draws that makes 603
 * rows, or 12,060 bytes.
 */
#include "history_image.h"

#include <fstream>

namespace history_generator {

std::vector<std::uint8_t> BuildHistoryImage(const std::vector<Draw>& rows) {
  const int total = static_cast<int>(rows.size());
  std::vector<std::uint8_t> image(static_cast<std::size_t>(kPerDraw), 0);
  // For 420 draws, 419 mod 182 + 1 puts the head at 56, with 2 wraps.
  image[0] = static_cast<std::uint8_t>((total - 1) % kRingSlots + 1);
  image[1] = static_cast<std::uint8_t>((total - 1) / kRingSlots);
  // Needs at least 182 draws, or the row index would fall before the first.
  for (int slot = 1; slot <= kRingSlots; ++slot) {
    // The draw number of the last 182 that lands in this slot.
    int draw_number = total - kRingSlots + 1;
    while ((draw_number - 1) % kRingSlots + 1 != slot) ++draw_number;
    const Draw& draw = rows[static_cast<std::size_t>(draw_number - 1)];
    image.insert(image.end(), draw.begin(), draw.end());
  }
  for (const Draw& draw : rows) image.insert(image.end(), draw.begin(), draw.end());
  return image;
}

bool WriteHistoryImage(const std::filesystem::path& path, const std::vector<std::uint8_t>& image,
                       std::string* error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(image.data()),
            static_cast<std::streamsize>(image.size()));
  out.close();
  // Tested after close() so that a failed final flush is reported too.
  if (!out) {
    *error = "cannot write " + path.string() + "; check that its folder exists and is writable";
    return false;
  }
  return true;
}

}  // namespace history_generator
