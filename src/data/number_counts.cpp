/*
 * Answers count queries from cumulative snapshots taken every kBlock draws and adds the remaining
 * draws straight from the archive. The snapshots have to follow the archive: an append may
 * complete a block, a replacement corrects the affected ones in place, and a wider change drops
 * and rebuilds the later ones. Each update expects the archive as it is after the change.
 */
#include "data/number_counts.h"

#include <algorithm>
#include <cstddef>

namespace data {
namespace {

void Add(Counts& counts, const std::vector<Draw>& archive, int from, int to) {
  for (int row = from; row < to; ++row) {
    for (const std::uint8_t n : archive[static_cast<std::size_t>(row)]) ++counts[n];
  }
}

}  // namespace

Counts NumberCounts::UpTo(const std::vector<Draw>& archive, int last) const {
  const int end = std::min(last + 1, static_cast<int>(archive.size()));
  Counts counts{};
  if (end <= 0) return counts;
  // With 1,000 draws and last = 599, end is 600 and whole is 2: blocks_[1] supplies draws 0..511
  // and only 512..599 are added.
  const int whole = std::min(end / kBlock, static_cast<int>(blocks_.size()));
  if (whole > 0) counts = blocks_[static_cast<std::size_t>(whole - 1)];
  Add(counts, archive, whole * kBlock, end);
  return counts;
}

void NumberCounts::Appended(const std::vector<Draw>& archive) {
  const int total = static_cast<int>(archive.size());
  // Draws short of a whole block stay out of blocks_, since UpTo reads them from the archive.
  if (total % kBlock != 0) return;
  Counts counts = blocks_.empty() ? Counts{} : blocks_.back();
  Add(counts, archive, total - kBlock, total);
  blocks_.push_back(counts);
}

void NumberCounts::Replaced(const std::vector<Draw>& archive, int index, const Draw& before) {
  const Draw& after = archive[static_cast<std::size_t>(index)];
  // The block holding index and all later ones include the old numbers, because the counts are
  // cumulative.
  for (std::size_t k = static_cast<std::size_t>(index / kBlock); k < blocks_.size(); ++k) {
    for (const std::uint8_t n : before) --blocks_[k][n];
    for (const std::uint8_t n : after) ++blocks_[k][n];
  }
}

void NumberCounts::ChangedFrom(const std::vector<Draw>& archive, int index) {
  const std::size_t keep = static_cast<std::size_t>(std::max(index, 0) / kBlock);
  blocks_.resize(std::min(keep, blocks_.size()));
  const int total = static_cast<int>(archive.size());
  Counts counts = blocks_.empty() ? Counts{} : blocks_.back();
  for (int end = static_cast<int>(blocks_.size() + 1) * kBlock; end <= total; end += kBlock) {
    Add(counts, archive, end - kBlock, end);
    blocks_.push_back(counts);
  }
}

}  // namespace data
