/*
 * Pins down how recorded draw calls are grouped by window and how the groups are written as JSON.
 * The first test fills a recorder and drains it with Take, while the second passes hand-built
 * groups to the static ToJson, so a fault in grouping cannot hide one in the writing. The JSON is
 * compared as one exact string, which makes field order and line breaks part of the contract.
 */
#include "platform/gfx/draw_recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGray{192, 192, 192};

TEST(DrawRecorderTest, GroupsConsecutiveCallsOfOneWindowAndTakeEmptiesIt) {
  DrawRecorder recorder;
  recorder.Record("Main", BitmapCall{1, 1, 2, 2});
  recorder.Record("Main", BitmapCall{2, 2, 2, 2});
  recorder.Record("Chart", BitmapCall{3, 3, 2, 2});
  recorder.Record("Main", BitmapCall{4, 4, 2, 2});

  // Groups follow runs of calls, not windows: Main, Main, Chart, Main gives three groups, and the
  // last Main call does not join the first two. That keeps the order of drawing across windows.
  const std::vector<WindowCalls> groups = recorder.Take();
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].window, "Main");
  EXPECT_EQ(groups[0].calls,
            (std::vector<DrawCall>{BitmapCall{1, 1, 2, 2}, BitmapCall{2, 2, 2, 2}}));
  EXPECT_EQ(groups[1].window, "Chart");
  EXPECT_EQ(groups[2].window, "Main");
  EXPECT_EQ(groups[2].calls, (std::vector<DrawCall>{BitmapCall{4, 4, 2, 2}}));
  EXPECT_TRUE(recorder.groups().empty());
  EXPECT_TRUE(recorder.Take().empty());
}

TEST(DrawRecorderTest, JsonHoldsEveryFieldAndEscapesStrings) {
  // The text mixes a quote, a backslash, a newline, the byte 0x01 and the byte 0xe9. The last
  // rectangle repeats an earlier brush colour but sets the trailing flag, which must turn its
  // brush into null.
  const std::vector<WindowCalls> groups = {
      {"Say \"Hi\"\\", {TextCall{3, 4, "a\"b\\c\n\x01\xe9", kRed, kGray}}},
      {"Chart",
       {LineCall{1, 2, 3, 4, 5, PenStyle::kSolid, kRed},
        LineCall{0, 0, 9, 0, 1, PenStyle::kDot, kGray}, RectCall{1, 1, 637, 439, 3, kRed, kGray},
        RectCall{0, 0, 2, 2, 1, kRed, kGray, true}, BitmapCall{7, 8, 9, 10}}},
  };
  EXPECT_EQ(DrawRecorder::ToJson(groups),
            "[\n"
            "{\"window\":\"Say \\\"Hi\\\"\\\\\",\"calls\":[\n"
            "{\"op\":\"text\",\"x\":3,\"y\":4,\"text\":\"a\\\"b\\\\c\\u000a\\u0001\\u00e9\","
            "\"color\":[255,0,0],\"bk\":[192,192,192]}]},\n"
            "{\"window\":\"Chart\",\"calls\":[\n"
            "{\"op\":\"line\",\"x1\":1,\"y1\":2,\"x2\":3,\"y2\":4,\"width\":5,\"style\":\"solid\","
            "\"color\":[255,0,0]},\n"
            "{\"op\":\"line\",\"x1\":0,\"y1\":0,\"x2\":9,\"y2\":0,\"width\":1,\"style\":\"dot\","
            "\"color\":[192,192,192]},\n"
            "{\"op\":\"rect\",\"left\":1,\"top\":1,\"right\":637,\"bottom\":439,\"width\":3,"
            "\"pen\":[255,0,0],\"brush\":[192,192,192]},\n"
            "{\"op\":\"rect\",\"left\":0,\"top\":0,\"right\":2,\"bottom\":2,\"width\":1,"
            "\"pen\":[255,0,0],\"brush\":null},\n"
            "{\"op\":\"bitmap\",\"x\":7,\"y\":8,\"w\":9,\"h\":10}]}\n"
            "]\n");
  EXPECT_EQ(DrawRecorder::ToJson({}), "[\n]\n");
}

}  // namespace
}  // namespace platform
