/*
 * Puts a DrawStore through random operations and keeps a vector of the same draws beside it. Each
 * operation is applied to both, and the two are compared after each step while there are draws, so
 * a difference shows at the step that caused it. The generator is seeded with fixed numbers, and
 * the trace names seed, step and size.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "data/draw_fixtures.h"
#include "data/draw_store.h"
#include "data/store_file.h"
#include "data/store_file_writer.h"
#include "data/temp_folder.h"

namespace data {
namespace {

using fixtures::ExpectStoreHolds;
using fixtures::RandomDraw;
using fixtures::RandomDraws;
using fixtures::StoreOf;
using fixtures::TempFolder;

// Long random runs of corrections, new draws, saves and loads, each step checked against a plain
// list of every draw the store should hold.
TEST(StoreSequenceTest, EveryStepKeepsTheStoreWhole) {
  const TempFolder folder;
  const std::filesystem::path path = folder.path() / "keldo-analyzer" / "draws.img";
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    std::mt19937 rng(seed);
    const int start = std::uniform_int_distribution<int>(0, 400)(rng);
    std::vector<Draw> draws = RandomDraws(start, seed);
    // A start of 0 begins with an empty store, so the first draws are also added to nothing.
    DrawStore store = start == 0 ? DrawStore{} : StoreOf(draws);
    std::uniform_int_distribution<int> choice(0, 99);
    std::uniform_int_distribution<int> recent_record(1, DrawStore::kRingSlots);
    for (int step = 0; step < 1500; ++step) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " step " + std::to_string(step) + " draws " +
                   std::to_string(draws.size()));
      const int pick = choice(rng);
      std::string problem;
      // Of 100 picks, 40 correct a recent draw, 45 add one, 5 try an invalid draw and 10 save and
      // load.
      if (pick < 40) {
        const int record = recent_record(rng);
        // Slot kNewDrawSlot stands for the index one past the last draw. With 10 draws,
        // kNewDrawSlot - 1 gives 9, the last, and kNewDrawSlot - 10 gives 0, the first; a lower
        // record gives a negative offset, names no draw and must be refused.
        const int offset = static_cast<int>(draws.size()) - DrawStore::kNewDrawSlot + record;
        const Draw draw = RandomDraw(rng);
        ASSERT_EQ(store.StoreDraw(record, draw, &problem), offset >= 0) << problem;
        if (offset >= 0) draws[static_cast<std::size_t>(offset)] = draw;
      } else if (pick < 85) {
        const Draw draw = RandomDraw(rng);
        ASSERT_TRUE(store.StoreDraw(DrawStore::kNewDrawSlot, draw, &problem)) << problem;
        draws.push_back(draw);
      } else if (pick < 90) {
        Draw draw = RandomDraw(rng);
        // Swapping the ends breaks the ascending order. The list stays as it is, so the comparison
        // below also shows that the refusal changed nothing.
        std::swap(draw[0], draw[19]);
        const int record = std::uniform_int_distribution<int>(1, DrawStore::kNewDrawSlot)(rng);
        ASSERT_FALSE(store.StoreDraw(record, draw, &problem));
      } else if (!draws.empty()) {
        std::string error;
        ASSERT_TRUE(SaveStoreFile(path, store, &error)) << error;
        const LoadOutcome loaded = LoadStoreFile(path);
        ASSERT_EQ(loaded.kind, LoadOutcome::Kind::kLoaded) << loaded.message;
        ASSERT_EQ(loaded.store->ToImage(), store.ToImage());
        // The run goes on with the loaded copy, so later steps also test changes to a store that
        // came from a file.
        store = *loaded.store;
      }
      if (!draws.empty()) ExpectStoreHolds(store, draws);
      // A fatal failure inside a helper ends only the helper, so the test has to stop itself.
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace data
