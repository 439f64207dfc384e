/*
 * Keeps the window's counts and band counts current without recounting. The constructor counts the
 * first window in full, and Advance then only adds and removes the draws that cross a boundary.
 */
#include "report/backtest/sliding_bands.h"

#include "data/period_tables.h"

namespace report {
namespace {

// The offset within the window of the first draw of band 1..6 (6: one past the window).
int BandBegin(int band) { return data::kPeriodStart[static_cast<std::size_t>(band)] - 1; }

}  // namespace

SlidingBands::SlidingBands(std::span<const data::Draw> draws, int first_end)
    : draws_(draws), start_(first_end - kWindow) {
  // Bands are half-open, each ending where the next begins, so a draw belongs to one band only.
  for (int band = 1; band <= 5; ++band) {
    for (int at = BandBegin(band); at < BandBegin(band + 1); ++at) Add(start_ + at, band, 1);
  }
  for (const data::Draw& draw : draws_.subspan(static_cast<std::size_t>(start_), kWindow)) {
    for (std::uint8_t number : draw) ++window_counts_[number];
  }
}

void SlidingBands::Advance() {
  // The draw that leaves one band at its start enters the band before it. For band 5 the entering
  // draw is the one at end(), new to the window.
  for (int band = 1; band <= 5; ++band) {
    Add(start_ + BandBegin(band), band, -1);
    Add(start_ + BandBegin(band + 1), band, 1);
  }
  for (std::uint8_t number : draws_[static_cast<std::size_t>(start_)]) --window_counts_[number];
  for (std::uint8_t number : draws_[static_cast<std::size_t>(end())]) ++window_counts_[number];
  // This comes last because the offsets above are all relative to the old start.
  ++start_;
}

void SlidingBands::Add(int offset, int band, int delta) {
  auto& counts = band_counts_[static_cast<std::size_t>(band - 1)];
  for (std::uint8_t number : draws_[static_cast<std::size_t>(offset)]) counts[number] += delta;
}

}  // namespace report
