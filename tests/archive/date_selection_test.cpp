/*
 * Checks the rules by which a date selector picks a draw, with no window involved. StartSelection
 * builds a state, Navigate changes it in place and reports whether the command applied on the
 * given screen, and FollowStore adjusts it after the store's size changes. The chart and graph
 * selectors move a zero-based draw index. The entry selector moves a record number up to 183 and
 * keeps the draw index tied to it. Most tests build a state at a chosen position with a helper,
 * apply one command and compare the result.
 */
#include "archive/date_selection.h"

#include <gtest/gtest.h>

#include "data/draw_store.h"
#include "resources/command_ids.h"

namespace archive {
namespace {

using resources::kEightDrawsAhead;
using resources::kEightDrawsBack;
using resources::kFirstEnteredDraw;
using resources::kGoBack100;
using resources::kGoBack1000;
using resources::kGoBack200;
using resources::kGoBack500;
using resources::kGoForward100;
using resources::kGoForward1000;
using resources::kGoForward200;
using resources::kGoForward500;
using resources::kLastEnteredDraw;
using resources::kOneDrawAhead;
using resources::kOneDrawBack;

// With 420 draws the stored indices run from 0 to 419, and index 420 is the free slot for the next
// draw.
constexpr int kShipped = 420;

// Sets the draw directly after a normal start, so a test can begin at a chosen index. No range
// check is made here, so callers must pass an index below the limit.
app::DateSelectionState ArchiveAt(int draw, int limit = kShipped) {
  app::DateSelectionState s = StartSelection(app::kChartDateScreen, limit, limit);
  s.selected_draw = draw;
  return s;
}

// Record and draw must be set together, because record 183 stands for the free slot whatever the
// total. With 420 draws, record 183 gives draw 420, record 182 gives 419 and record 1 gives 238.
app::DateSelectionState RecordAt(int record, int total = kShipped) {
  app::DateSelectionState s = StartSelection(app::kEntryDateScreen, total, total);
  s.selected_record = record;
  s.selected_draw = total - 183 + record;
  return s;
}

// The chart selector opens on the newest draw and the graph selector on the oldest. The entry
// selector opens on record 182, the last stored one, and not on the free slot after it.
TEST(StartSelection, EachSelectorOpensOnItsDraw) {
  EXPECT_EQ(StartSelection(app::kChartDateScreen, kShipped, kShipped).selected_draw, 419);
  EXPECT_EQ(StartSelection(app::kChartDateScreen, kShipped, kShipped).draw_limit, 420);
  EXPECT_EQ(StartSelection(app::kGraphDateScreen, kShipped, kShipped).selected_draw, 0);
  EXPECT_EQ(StartSelection(app::kGraphDateScreen, kShipped, kShipped).draw_limit, 420);

  const app::DateSelectionState entry = StartSelection(app::kEntryDateScreen, kShipped, kShipped);
  EXPECT_EQ(entry.selected_record, 182);
  EXPECT_EQ(entry.new_draw_offset, 420);
  EXPECT_EQ(entry.selected_draw, 419);

  // A grown store moves the limits with it.
  EXPECT_EQ(StartSelection(app::kChartDateScreen, 1000, 1000).selected_draw, 999);
  EXPECT_EQ(StartSelection(app::kEntryDateScreen, 1000, 1000).new_draw_offset, 1000);
}

// One row of the table: the command, the draw it starts from and the draw expected afterwards.
struct ArchiveMove {
  int command;
  int from;
  int to;
};

TEST(Navigate, ArchiveSelectorsClampEveryMoveButTheSingleSteps) {
  // Rows sit on both sides of each edge. Going forward 100 from 318 gives 418, from 319 it lands
  // exactly on 419, and from 320 the sum 420 is cut to 419.
  const ArchiveMove moves[] = {
      {kOneDrawBack, 0, 0},         {kOneDrawBack, 1, 0},         {kOneDrawAhead, 419, 419},
      {kOneDrawAhead, 418, 419},    {kEightDrawsBack, 9, 1},      {kEightDrawsBack, 8, 0},
      {kEightDrawsBack, 5, 0},      {kEightDrawsAhead, 410, 418}, {kEightDrawsAhead, 411, 419},
      {kEightDrawsAhead, 412, 419}, {kFirstEnteredDraw, 200, 0},  {kLastEnteredDraw, 3, 419},
      {kGoBack100, 99, 0},          {kGoBack100, 100, 0},         {kGoBack100, 101, 1},
      {kGoBack200, 250, 50},        {kGoBack500, 419, 0},         {kGoBack1000, 419, 0},
      {kGoForward100, 319, 419},    {kGoForward100, 320, 419},    {kGoForward100, 318, 418},
      {kGoForward200, 0, 200},      {kGoForward500, 0, 419},      {kGoForward1000, 0, 419},
      {kGoForward1000, 419, 419},
  };
  for (const int state : {app::kChartDateScreen, app::kGraphDateScreen}) {
    for (const ArchiveMove& m : moves) {
      app::DateSelectionState s = ArchiveAt(m.from);
      // The result says that the command belongs to this screen, not that the draw moved: one back
      // from 0 stays on 0 and still returns true.
      EXPECT_TRUE(Navigate(s, m.command, state)) << m.command;
      EXPECT_EQ(s.selected_draw, m.to) << "command " << m.command << " from " << m.from;
    }
  }
}

// The upper edge comes from the state's own limit. The first jump fits, 0 to 1000, and the second
// would reach 2000 and is held at 1999.
TEST(Navigate, GrownStoreReachesItsLastDraw) {
  app::DateSelectionState s = ArchiveAt(0, 2000);
  ASSERT_TRUE(Navigate(s, kGoForward1000, app::kGraphDateScreen));
  EXPECT_EQ(s.selected_draw, 1000);
  ASSERT_TRUE(Navigate(s, kGoForward1000, app::kGraphDateScreen));
  EXPECT_EQ(s.selected_draw, 1999);
}

struct RecordMove {
  int command;
  int from;
  int to;
};

TEST(Navigate, EntrySelectorMovesRecordAndDrawTogether) {
  // The free slot, record 183, is reachable by stepping ahead, yet the last-draw command goes to
  // 182 even from 183. Going back stops at record 1: from 8 the difference would be 0, from 9 it
  // is exactly 1.
  const RecordMove moves[] = {
      {kOneDrawAhead, 182, 183},    {kOneDrawAhead, 183, 183},    {kOneDrawBack, 1, 1},
      {kOneDrawBack, 183, 182},     {kEightDrawsAhead, 175, 183}, {kEightDrawsAhead, 176, 183},
      {kEightDrawsAhead, 182, 183}, {kEightDrawsAhead, 174, 182}, {kEightDrawsBack, 8, 1},
      {kEightDrawsBack, 9, 1},      {kEightDrawsBack, 10, 2},     {kLastEnteredDraw, 183, 182},
      {kLastEnteredDraw, 5, 182},
  };
  for (const RecordMove& m : moves) {
    app::DateSelectionState s = RecordAt(m.from);
    EXPECT_TRUE(Navigate(s, m.command, app::kEntryDateScreen)) << m.command;
    EXPECT_EQ(s.selected_record, m.to) << "command " << m.command << " from " << m.from;
    EXPECT_EQ(s.selected_draw, 420 - 183 + m.to);
  }
}

TEST(Navigate, EntrySelectorHasNoFirstDrawButtonOrGoMenus) {
  for (const int command :
       {kFirstEnteredDraw, kGoBack100, kGoBack1000, kGoForward100, kGoForward1000}) {
    app::DateSelectionState s = RecordAt(100);
    EXPECT_FALSE(Navigate(s, command, app::kEntryDateScreen)) << command;
    // The whole state is compared, so a refused command may not touch any field.
    EXPECT_EQ(s, RecordAt(100));
  }
}

TEST(Navigate, IgnoredWhileAScreenIsOpenOverTheSelector) {
  for (const int state : {app::kFrequencyChartScreen, app::kTrendGraphScreen, app::kDataEntryScreen,
                          app::kMainScreen}) {
    app::DateSelectionState s = ArchiveAt(200);
    const app::DateSelectionState before = s;
    EXPECT_FALSE(Navigate(s, kOneDrawBack, state));
    EXPECT_FALSE(Navigate(s, kGoBack100, state));
    EXPECT_EQ(s, before);
  }
  app::DateSelectionState s = ArchiveAt(200);
  // This command is the selector's view button, not a move, so it is refused even on a selector's
  // own screen.
  EXPECT_FALSE(Navigate(s, 1023, app::kChartDateScreen));
  EXPECT_EQ(s.selected_draw, 200);
}

TEST(Navigate, EntrySelectorStaysOnStoredDrawsAndFreeSlot) {
  // With fewer than 182 draws the oldest records hold no draw and are out of reach.
  app::DateSelectionState young = RecordAt(88, 100);
  // Draw 0 belongs to record 83 here, since 100 - 183 + 83 = 0. Eight back from 88 would give 80,
  // a record before the first draw, so the move ends on 83.
  ASSERT_EQ(FirstSelectableRecord(young), 83);
  ASSERT_TRUE(Navigate(young, kEightDrawsBack, app::kEntryDateScreen));
  EXPECT_EQ(young.selected_record, 83);
  EXPECT_EQ(young.selected_draw, 0);
  ASSERT_TRUE(Navigate(young, kOneDrawBack, app::kEntryDateScreen));
  EXPECT_EQ(young.selected_draw, 0);

  // A full store has no slot for another draw, and its next day lies past the calendar.
  app::DateSelectionState full = RecordAt(180, data::DrawStore::kMaxDraws);
  ASSERT_TRUE(Navigate(full, kEightDrawsAhead, app::kEntryDateScreen));
  EXPECT_EQ(full.selected_record, 182);
  ASSERT_TRUE(Navigate(full, kOneDrawAhead, app::kEntryDateScreen));
  EXPECT_EQ(full.selected_record, 182);
  EXPECT_EQ(full.selected_draw, data::DrawStore::kMaxDraws - 1);
}

TEST(FollowStore, KeepsTheStoredDayAsTheStoreGrows) {
  // The slot for the next draw, once a draw was added there, is the last stored record.
  app::DateSelectionState added = RecordAt(183);
  // The draw index is what stays fixed. Draw 420 was the free slot of a 420-draw store, and with
  // 421 draws it is record 420 - 421 + 183 = 182.
  FollowStore(added, 421, 421);
  EXPECT_EQ(added.selected_draw, 420);
  EXPECT_EQ(added.selected_record, 182);
  EXPECT_EQ(added.new_draw_offset, 421);
  EXPECT_EQ(added.draw_limit, 421);

  // A corrected draw leaves the store's size and the selection as they were.
  app::DateSelectionState corrected = RecordAt(40);
  FollowStore(corrected, 420, 420);
  EXPECT_EQ(corrected, RecordAt(40));
}

}  // namespace
}  // namespace archive
