/*
 * Computes a CRC-32 over an image but leaves out the four bytes that hold the result, so the value
 * can sit inside the data it covers. Stamping puts the marker in before computing, because the
 * marker is part of the sum. Checking repeats that sum and compares, which has to happen before
 * the check bytes are cleared: without the marker an image passes unchecked.
 */
#include "data/store_check_value.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace data {

namespace {

constexpr std::size_t kMarkerAt = 2;
constexpr std::array<std::uint8_t, 4> kMarker = {'C', 'K', '3', '2'};
constexpr std::size_t kValueAt = kMarkerAt + kMarker.size();
constexpr std::size_t kValueBytes = 4;
constexpr std::size_t kCheckEnd = kValueAt + kValueBytes;
// Reflected form of the polynomial 0x04C11DB7.
constexpr std::uint32_t kPolynomial = 0xEDB88320u;

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    // Each entry holds the result of eight one-bit steps, lowest bit first, so that Crc32 needs
    // one lookup per byte.
    for (int bit = 0; bit < 8; ++bit) c = (c & 1u) != 0 ? kPolynomial ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

// The CRC-32 of the image without its check value bytes.
std::uint32_t ContentCrc(std::span<const std::uint8_t> image) {
  const std::uint32_t head = Crc32(image.first(kValueAt));
  // Passing head on makes bytes 0..5 and 10 to the end count as one unbroken run.
  return Crc32(image.subspan(kCheckEnd), head);
}

std::uint32_t StoredValue(std::span<const std::uint8_t> image) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < kValueBytes; ++i) {
    // The bytes 78 56 34 12 give 0x12345678, whatever the byte order of the machine.
    value |= static_cast<std::uint32_t>(image[kValueAt + i]) << (8 * i);
  }
  return value;
}

std::string Hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", value);
  return text;
}

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
  // This undoes the inversion of an earlier call's result, so a sum can go on in pieces; a start
  // of 0 becomes all ones.
  crc = ~crc;
  for (const std::uint8_t byte : bytes) crc = kCrcTable[(crc ^ byte) & 0xFFu] ^ (crc >> 8);
  return ~crc;
}

bool HasCheckValue(std::span<const std::uint8_t> image) {
  return image.size() >= kCheckEnd &&
         std::equal(kMarker.begin(), kMarker.end(), image.begin() + kMarkerAt);
}

// The image needs at least kCheckEnd bytes, since the writes here are not bounds-checked.
void StampCheckValue(std::vector<std::uint8_t>& image) {
  std::copy(kMarker.begin(), kMarker.end(), image.begin() + kMarkerAt);
  const std::uint32_t value = ContentCrc(image);
  for (std::size_t i = 0; i < kValueBytes; ++i) {
    image[kValueAt + i] = static_cast<std::uint8_t>(value >> (8 * i));
  }
}

std::string CheckValueProblem(std::span<const std::uint8_t> image) {
  if (!HasCheckValue(image)) return {};
  const std::uint32_t stored = StoredValue(image);
  const std::uint32_t computed = ContentCrc(image);
  if (stored == computed) return {};
  return "its check value (" + Hex(stored) + ") does not match its content (" + Hex(computed) +
         "), so some of its bytes changed after it was saved";
}

void ClearCheckValue(std::vector<std::uint8_t>& image) {
  if (!HasCheckValue(image)) return;
  std::fill(image.begin() + kMarkerAt, image.begin() + kCheckEnd, std::uint8_t{0});
}

}  // namespace data
