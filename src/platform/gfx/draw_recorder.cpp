/*
 * Gathers drawing calls into groups by window and turns such groups into JSON. Record adds to the
 * newest group or opens another, and Take hands the groups over. The writers are independent of
 * what a recorder holds: they work on the list passed in, with std::visit choosing the AppendCall
 * overload for each kind of call.
 */
#include "platform/gfx/draw_recorder.h"

#include <ostream>
#include <sstream>
#include <utility>

#include "platform/text/json_string.h"

namespace platform {
namespace {

void AppendColor(std::string& out, Color c) {
  out += '[' + std::to_string(c.r) + ',' + std::to_string(c.g) + ',' + std::to_string(c.b) + ']';
}

// Starts with a comma, so the object must already hold a member; that is why each AppendCall
// writes "op" first. Key x with value -3 adds ,"x":-3 to the text.
void AppendInt(std::string& out, const char* key, int value) {
  out += ",\"";
  out += key;
  out += "\":" + std::to_string(value);
}

void AppendColorField(std::string& out, const char* key, Color c) {
  out += ",\"";
  out += key;
  out += "\":";
  AppendColor(out, c);
}

void AppendCall(std::string& out, const TextCall& call) {
  out += "{\"op\":\"text\"";
  AppendInt(out, "x", call.x);
  AppendInt(out, "y", call.y);
  out += ",\"text\":";
  out += JsonString(call.text);
  AppendColorField(out, "color", call.color);
  AppendColorField(out, "bk", call.bk);
  out += '}';
}

void AppendCall(std::string& out, const LineCall& call) {
  out += "{\"op\":\"line\"";
  AppendInt(out, "x1", call.x1);
  AppendInt(out, "y1", call.y1);
  AppendInt(out, "x2", call.x2);
  AppendInt(out, "y2", call.y2);
  AppendInt(out, "width", call.width);
  out += call.style == PenStyle::kDot ? ",\"style\":\"dot\"" : ",\"style\":\"solid\"";
  AppendColorField(out, "color", call.color);
  out += '}';
}

void AppendCall(std::string& out, const RectCall& call) {
  out += "{\"op\":\"rect\"";
  AppendInt(out, "left", call.left);
  AppendInt(out, "top", call.top);
  AppendInt(out, "right", call.right);
  AppendInt(out, "bottom", call.bottom);
  AppendInt(out, "width", call.width);
  AppendColorField(out, "pen", call.pen);
  // A null brush keeps a hollow rectangle apart from one filled with a real colour.
  if (call.hollow) {
    out += ",\"brush\":null";
  } else {
    AppendColorField(out, "brush", call.brush);
  }
  out += '}';
}

void AppendCall(std::string& out, const BitmapCall& call) {
  out += "{\"op\":\"bitmap\"";
  AppendInt(out, "x", call.x);
  AppendInt(out, "y", call.y);
  AppendInt(out, "w", call.w);
  AppendInt(out, "h", call.h);
  out += '}';
}

}  // namespace

void DrawRecorder::Record(std::string_view window, DrawCall call) {
  // Only the newest group is compared, so calls for windows A, B, A make three groups and the
  // drawing order across windows survives.
  if (groups_.empty() || groups_.back().window != window) {
    groups_.push_back(WindowCalls{std::string(window), {}});
  }
  groups_.back().calls.push_back(std::move(call));
}

// Leaves an empty list behind, so the next call recorded opens a new group even for the same
// window.
std::vector<WindowCalls> DrawRecorder::Take() { return std::exchange(groups_, {}); }

void DrawRecorder::WriteJson(std::ostream& out, const std::vector<WindowCalls>& groups) {
  // Written out in pieces, so that a long record never stands in memory a second time as text.
  constexpr std::size_t kPiece = 1 << 16;
  std::string piece = "[";
  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (g > 0) piece += ',';
    piece += "\n{\"window\":";
    piece += JsonString(groups[g].window);
    piece += ",\"calls\":[";
    for (std::size_t c = 0; c < groups[g].calls.size(); ++c) {
      piece += c > 0 ? ",\n" : "\n";
      std::visit([&piece](const auto& call) { AppendCall(piece, call); }, groups[g].calls[c]);
      // Tested after a whole call is appended, so a piece may run past the limit by part of one
      // call. What remains after the last test goes out at the end.
      if (piece.size() >= kPiece) {
        out << piece;
        piece.clear();
      }
    }
    piece += "]}";
  }
  piece += "\n]\n";
  out << piece;
}

std::string DrawRecorder::ToJson(const std::vector<WindowCalls>& groups) {
  std::ostringstream out;
  WriteJson(out, groups);
  return out.str();
}

}  // namespace platform
