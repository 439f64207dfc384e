#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "resources/command_ids.h"
#include "support/program_fixture.h"

// Builders and finders for the drawing calls and `state` objects that the screen tests read.
namespace test_support {

using nlohmann::json;

inline const json kLightGray = {192, 192, 192};
inline const json kRed = {255, 0, 0};
inline const json kDarkRed = {127, 0, 0};
inline const json kMagenta = {255, 0, 255};
inline const json kDarkBlue = {0, 0, 127};
inline const json kBlue = {0, 0, 255};
inline const json kYellow = {255, 255, 0};
inline const json kBlack = {0, 0, 0};
inline const json kPurple = {127, 0, 127};
inline const json kDarkGreen = {0, 127, 0};

inline json Line(int x1, int y1, int x2, int y2, int width, const char* style, const json& color) {
  return {{"op", "line"}, {"x1", x1},       {"y1", y1},       {"x2", x2},
          {"y2", y2},     {"width", width}, {"style", style}, {"color", color}};
}

// Most lines are drawn solid, so their tests leave the style out.
inline json Line(int x1, int y1, int x2, int y2, int width, const json& color) {
  return Line(x1, y1, x2, y2, width, "solid", color);
}

// A text written on the light-gray background every screen uses.
inline json Text(int x, int y, const std::string& text, const json& color) {
  return {{"op", "text"}, {"x", x}, {"y", y}, {"text", text}, {"color", color}, {"bk", kLightGray}};
}

inline bool Has(const json& calls, const json& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// The four solid lines of a frame, in the order they are drawn.
inline bool HasFrame(const json& calls, int x1, int y1, int x2, int y2, int width,
                     const json& color) {
  const json first = Line(x1, y1, x2, y1, width, "solid", color);
  const auto at = std::find(calls.begin(), calls.end(), first);
  if (at == calls.end() || calls.end() - at < 4) return false;
  return at[1] == Line(x2, y1, x2, y2, width, "solid", color) &&
         at[2] == Line(x2, y2, x1, y2, width, "solid", color) &&
         at[3] == Line(x1, y2, x1, y1, width, "solid", color);
}

// Whether one of the texts, as TextsOf gives them, is "x,y:text".
inline bool HasText(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

inline bool HasText(const json& calls, const std::string& text) {
  return HasText(TextsOf(calls), text);
}

// A button as the `state` object lists a window's buttons: its id, its text and its rect.
struct Button {
  int id;
  const char* text;
  int x, y, w, h;
};

// The window of the `state` object with this caption; null when it is not open.
inline const json* WindowOf(const json& state, const std::string& caption) {
  for (const json& window : state["windows"]) {
    if (window["caption"] == caption) return &window;
  }
  return nullptr;
}

// Whether each menu item with one of these ids is grayed; false when the menu lacks one.
inline bool AllGrayed(const json& window, const std::vector<int>& ids, bool grayed) {
  for (const int id : ids) {
    const auto item = std::find_if(window["menu"].begin(), window["menu"].end(),
                                   [id](const json& i) { return i["id"] == id; });
    if (item == window["menu"].end() || (*item)["grayed"] != grayed) return false;
  }
  return true;
}

// The script line that clicks the middle of a number's cell in the entry screen's grid.
inline std::string ClickOn(int number) {
  const int column = (number - 1) / 10;
  const int row = (number - 1) % 10;
  return "click " + std::to_string(64 + 39 * column) + " " + std::to_string(60 + 37 * row) + "\n";
}

// The "Go Back" and "Go Forward" items of the chart and graph selectors.
inline const std::vector<int> kGoItems = [] {
  std::vector<int> ids;
  for (const resources::CommandRange items :
       {resources::kGoBackCommands, resources::kGoForwardCommands}) {
    for (int id = items.first; id <= items.last; ++id) ids.push_back(id);
  }
  return ids;
}();

// What a selector's panel showed in a group of calls, read back from the calls.
struct ShownPanel {
  std::string date;                      // the centred date, without its padding
  std::string month;                     // the calendar title, without its padding
  std::vector<std::string> framed_days;  // the day texts framed in red
  std::vector<int> numbers;              // the twenty boxes, in order
};

inline std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

inline ShownPanel ReadPanel(const json& calls) {
  ShownPanel shown;
  std::vector<std::pair<int, int>> framed;  // day-text positions of red frames
  for (const json& call : calls) {
    // Only a line or a text carries the fields read below; other calls lack them.
    const std::string op = call.value("op", "");
    if (op == "line" && call["color"] == kRed && call["width"] == 3 && call["y1"] == call["y2"] &&
        call["x2"].get<int>() - call["x1"].get<int>() == 29) {
      framed.emplace_back(call["x1"].get<int>() + 3, call["y1"].get<int>() + 5);
    }
    if (op != "text") continue;
    const int x = call["x"];
    const int y = call["y"];
    const std::string text = call["text"];
    if (x == 320 && y == 96) shown.date = Trimmed(text);
    if (x == 82 && y == 24) shown.month = Trimmed(text);
    if (x >= 381 && (x - 381) % 40 == 0 && y >= 136 && (y - 136) % 40 == 0 && y <= 256) {
      shown.numbers.push_back(std::stoi(text));
    }
    if (std::find(framed.begin(), framed.end(), std::pair{x, y}) != framed.end()) {
      shown.framed_days.push_back(Trimmed(text));
    }
  }
  return shown;
}

}  // namespace test_support
