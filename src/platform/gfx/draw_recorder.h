#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/gfx/color.h"
#include "platform/gfx/pen.h"

namespace platform {

// One drawing call as a window made it, in that window's client coordinates.
struct TextCall {
  int x = 0;
  int y = 0;
  std::string text;  // exactly the characters written
  Color color;
  Color bk;
  friend bool operator==(const TextCall&, const TextCall&) = default;
};

struct LineCall {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  int width = 1;
  PenStyle style = PenStyle::kSolid;
  Color color;
  friend bool operator==(const LineCall&, const LineCall&) = default;
};

struct RectCall {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int width = 1;
  Color pen;
  Color brush;
  bool hollow = false;  // a hollow brush filled nothing; `brush` then means nothing
  friend bool operator==(const RectCall&, const RectCall&) = default;
};

struct BitmapCall {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  friend bool operator==(const BitmapCall&, const BitmapCall&) = default;
};

using DrawCall = std::variant<TextCall, LineCall, RectCall, BitmapCall>;

// The calls of one window, in the order drawn.
struct WindowCalls {
  std::string window;  // the window's caption
  std::vector<DrawCall> calls;
};

// Keeps every drawing call since the last Take(), grouped by window in drawing order: a call
// for the same window as the previous one joins its group, any other starts a new group.
class DrawRecorder {
 public:
  void Record(std::string_view window, DrawCall call);
  std::vector<WindowCalls> Take();
  const std::vector<WindowCalls>& groups() const { return groups_; }

  // The groups as the JSON list that a script's `calls` writes. Strings are taken as Latin-1,
  // like the font, and every byte outside printable ASCII is written as a \u escape.
  static std::string ToJson(const std::vector<WindowCalls>& groups);
  // The same JSON, written straight to `out`.
  static void WriteJson(std::ostream& out, const std::vector<WindowCalls>& groups);

 private:
  std::vector<WindowCalls> groups_;
};

}  // namespace platform
