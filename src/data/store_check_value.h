#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace data {

// Store files we write carry a check value in the reserved bytes of row 0, so that a byte
// changed on disk is found even where it leaves a valid draw: bytes 2..5 hold the marker "CK32",
// bytes 6..9 the CRC-32 (the polynomial of zlib and PNG) of every other byte of the file, least
// significant byte first. Bytes 10..19 stay reserved. An image without the marker (the shipped
// history, files saved before the check value) carries no check and is read as before.

// The CRC-32 of `bytes`, continuing from `crc` (0 to start).
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);

bool HasCheckValue(std::span<const std::uint8_t> image);

// Puts the marker and the check value of the rest into `image` (at least row 0 long).
void StampCheckValue(std::vector<std::uint8_t>& image);

// Empty when the image has no marker or its check value matches; else what is wrong, in words.
std::string CheckValueProblem(std::span<const std::uint8_t> image);

// Sets the marker and check value bytes of an image that has them back to zero, as the store
// keeps them in memory.
void ClearCheckValue(std::vector<std::uint8_t>& image);

}  // namespace data
