// Every text of every screen stays in its room: it neither cuts into another text, nor notches
// a frame or panel line, nor runs past the window, in each of a set of states that reach the
// longest texts (each screen, each period, numbers 1 and 70, the longest dates, the selectors
// at their edges). The drawing calls of each window are replayed as pixel footprints: a text
// whose ink is partly covered by something drawn later, a frame partly wiped by a text's opaque
// cell, or a text whose ink stands right against another colour's ink, is out of its room.
// Wholly wiped texts are replacements and fine.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/draw_recorder.h"
#include "platform/gfx/font.h"
#include "platform/gfx/rect.h"
#include "platform/ui/chrome_painter.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/word_wrap.h"
#include "resources/dialog_resources.h"
#include "resources/menu_resources.h"
#include "support/program_fixture.h"

namespace {

using platform::Rect;

// A text or a line as the pixels it painted, each still shown, cut (covered by something that
// does not belong over it) or erased (painted over on purpose, by a panel or an erasing line).
struct Footprint {
  enum Pixel : unsigned char { kNone, kShown, kCut };
  std::string what;
  Rect bounds;
  std::vector<Pixel> pixels;  // row by row over `bounds`
  int total = 0;              // pixels shown or cut
  int cut = 0;
  std::string cut_by;
  bool is_text = false;
  platform::Color color;

  template <typename Change>
  void ForEach(const Rect& area, Change change) {
    const Rect hit = bounds.Intersect(area);
    for (int y = hit.top; y < hit.bottom; ++y) {
      for (int x = hit.left; x < hit.right; ++x) {
        change(pixels[static_cast<std::size_t>((y - bounds.top) * bounds.Width() +
                                               (x - bounds.left))]);
      }
    }
  }
  void Cut(const Rect& area, const std::string& by) {
    ForEach(area, [&](Pixel& p) {
      if (p != kShown) return;
      p = kCut;
      ++cut;
      if (cut_by.empty()) cut_by = by;
    });
  }
  void Erase(const Rect& area) {
    ForEach(area, [&](Pixel& p) {
      if (p == kNone) return;
      cut -= p == kCut ? 1 : 0;
      --total;
      p = kNone;
    });
  }
  Pixel PixelAt(int x, int y) const {
    return pixels[static_cast<std::size_t>((y - bounds.top) * bounds.Width() + (x - bounds.left))];
  }
  // A line drawn again in its own colour shows again where a text had cut it.
  void Restore(const Rect& area) {
    ForEach(area, [&](Pixel& p) {
      if (p != kCut) return;
      p = kShown;
      --cut;
    });
  }
};

std::string Describe(const platform::TextCall& t) {
  return "text \"" + t.text + "\" at (" + std::to_string(t.x) + "," + std::to_string(t.y) + ")";
}

std::string Describe(const platform::LineCall& l) {
  return "line (" + std::to_string(l.x1) + "," + std::to_string(l.y1) + ")-(" +
         std::to_string(l.x2) + "," + std::to_string(l.y2) + ")";
}

Rect TextCell(const platform::TextCall& t) {
  const platform::Font& font = platform::SystemFont();
  return Rect::FromSize(t.x, t.y, font.TextWidth(t.text), font.height());
}

// The pixels a solid axis-aligned line paints: a square of the pen's width on each point of the
// path, the end point left out. Slanted lines are graphs, not frames, and are left out.
std::optional<Rect> LineRect(const platform::LineCall& l) {
  if (l.x1 != l.x2 && l.y1 != l.y2) return std::nullopt;
  if (l.x1 == l.x2 && l.y1 == l.y2) return std::nullopt;
  const int back = l.width / 2;
  auto span = [](int a, int b) { return a < b ? std::pair{a, b - 1} : std::pair{b + 1, a}; };
  const auto [x1, x2] = l.y1 == l.y2 ? span(l.x1, l.x2) : std::pair{l.x1, l.x1};
  const auto [y1, y2] = l.x1 == l.x2 ? span(l.y1, l.y2) : std::pair{l.y1, l.y1};
  return Rect{x1 - back, y1 - back, x2 - back + l.width, y2 - back + l.width};
}

Footprint TextFootprint(const platform::TextCall& t) {
  const Rect cell = TextCell(t);
  Footprint f{.what = Describe(t),
              .bounds = cell,
              .pixels = std::vector<Footprint::Pixel>(
                  static_cast<std::size_t>(cell.Width() * cell.Height()), Footprint::kNone),
              .cut_by = "",
              .is_text = true,
              .color = t.color};
  if (cell.IsEmpty()) return f;
  constexpr platform::Color kPaper{1, 2, 3};
  constexpr platform::Color kInk{250, 251, 252};
  platform::Bitmap alone(cell.Width(), cell.Height(), kPaper);
  platform::SystemFont().DrawText(alone, platform::Point{0, 0}, t.text, kInk, alone.bounds());
  for (int y = 0; y < cell.Height(); ++y) {
    for (int x = 0; x < cell.Width(); ++x) {
      if (alone.At(x, y) != kInk) continue;
      f.pixels[static_cast<std::size_t>(y * cell.Width() + x)] = Footprint::kShown;
      ++f.total;
    }
  }
  return f;
}

Footprint AreaFootprint(const std::string& what, const Rect& r, platform::Color color) {
  return Footprint{.what = what,
                   .bounds = r,
                   .pixels = std::vector<Footprint::Pixel>(
                       static_cast<std::size_t>(r.Width() * r.Height()), Footprint::kShown),
                   .total = r.Width() * r.Height(),
                   .cut_by = "",
                   .is_text = false,
                   .color = color};
}

// The pen's ring around a Rectangle call's outline, as its four sides.
std::vector<Rect> RectRing(const platform::RectCall& r) {
  const int back = r.width / 2;
  const Rect outer{std::min(r.left, r.right) - back, std::min(r.top, r.bottom) - back,
                   std::max(r.left, r.right) - 1 - back + r.width,
                   std::max(r.top, r.bottom) - 1 - back + r.width};
  const int w = r.width;
  return {Rect{outer.left, outer.top, outer.right, outer.top + w},
          Rect{outer.left, outer.bottom - w, outer.right, outer.bottom},
          Rect{outer.left, outer.top + w, outer.left + w, outer.bottom - w},
          Rect{outer.right - w, outer.top + w, outer.right, outer.bottom - w}};
}

// The rectangles a Rectangle call paints: the fill with the ring, or the ring alone.
std::vector<Rect> RectAreas(const platform::RectCall& r) {
  std::vector<Rect> ring = RectRing(r);
  if (r.hollow) return ring;
  return {Rect{ring[0].left, ring[0].top, ring[1].right, ring[1].bottom}};
}

std::string Describe(const platform::RectCall& r) {
  return "frame (" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
         std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

// Texts whose ink stands right next to another text's ink or a frame of another colour, with
// no blank pixel between: legible apart only by colour, if at all.
std::vector<std::string> TouchFaults(const std::vector<Footprint>& shown, const Rect& client) {
  auto at = [&client](int x, int y) { return static_cast<std::size_t>(y * client.Width() + x); };
  // Which footprint shows each pixel last.
  std::vector<int> owner(at(0, client.Height()), -1);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const Footprint& f = shown[i];
    const Rect area = f.bounds.Intersect(client);
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        if (f.PixelAt(x, y) == Footprint::kShown) owner[at(x, y)] = static_cast<int>(i);
      }
    }
  }
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const Footprint& f = shown[i];
    if (!f.is_text) continue;
    const Rect area = f.bounds.Intersect(client);
    std::string touched;
    for (int y = area.top; y < area.bottom && touched.empty(); ++y) {
      for (int x = area.left; x < area.right && touched.empty(); ++x) {
        if (owner[at(x, y)] != static_cast<int>(i)) continue;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            if (!client.Contains(platform::Point{x + dx, y + dy})) continue;
            const int other = owner[at(x + dx, y + dy)];
            if (other < 0 || other == static_cast<int>(i)) continue;
            const Footprint& o = shown[static_cast<std::size_t>(other)];
            if (o.color != f.color) touched = o.what;
          }
        }
      }
    }
    if (!touched.empty()) faults.push_back(f.what + " touches " + touched);
  }
  return faults;
}

// Replays one window's calls and names every text or frame line that ends up partly covered,
// and every text whose cell runs past the client area.
std::vector<std::string> RoomFaults(const std::vector<platform::DrawCall>& calls,
                                    const Rect& client) {
  std::vector<std::string> faults;
  std::vector<Footprint> shown;
  // Texts cut whatever lies under their opaque cells. Anything else cuts the texts it covers,
  // but erases lines: frames and grids cross each other and are wiped by panels by design.
  auto cover_all = [&shown](const Rect& by, const std::string& what, bool by_text) {
    for (Footprint& f : shown) {
      if (f.is_text || by_text) {
        f.Cut(by, what);
      } else {
        f.Erase(by);
      }
    }
  };
  for (const platform::DrawCall& call : calls) {
    if (const auto* t = std::get_if<platform::TextCall>(&call)) {
      const Rect cell = TextCell(*t);
      if (cell.Intersect(client) != cell) faults.push_back(Describe(*t) + " runs past the window");
      cover_all(cell, Describe(*t), true);
      shown.push_back(TextFootprint(*t));
    } else if (const auto* l = std::get_if<platform::LineCall>(&call)) {
      const std::optional<Rect> r = LineRect(*l);
      if (!r) continue;
      for (Footprint& f : shown) {
        if (!f.is_text && f.color == l->color) f.Restore(*r);
      }
      cover_all(*r, Describe(*l), false);
      // A light-gray line erases; it is no frame of its own.
      if (l->color != platform::kLightGray)
        shown.push_back(AreaFootprint(Describe(*l), *r, l->color));
    } else if (const auto* rect = std::get_if<platform::RectCall>(&call)) {
      for (const Rect& area : RectAreas(*rect)) cover_all(area, "a rectangle", false);
      // The pen's ring is a frame of its own, unless it only erases.
      if (rect->pen != platform::kLightGray) {
        for (const Rect& side : RectRing(*rect)) {
          shown.push_back(AreaFootprint(Describe(*rect), side, rect->pen));
        }
      }
    } else if (const auto* b = std::get_if<platform::BitmapCall>(&call)) {
      cover_all(Rect::FromSize(b->x, b->y, b->w, b->h), "a picture", false);
    }
  }
  std::set<std::string> named;
  for (const Footprint& f : shown) {
    // Wholly covered is wiped, which is how texts and frames are replaced.
    if (f.cut == 0 || f.cut == f.total) continue;
    const std::string fault = f.what + " is cut by " + f.cut_by;
    if (named.insert(fault).second) faults.push_back(fault);
  }
  for (std::string& fault : TouchFaults(shown, client)) faults.push_back(std::move(fault));
  return faults;
}

// The rules on drawings small enough to see each fault in.
TEST(TextRoom, TheRulesFlagCutsNotchesOverrunsAndTouchesButNotReplacements) {
  const platform::Color kBlue{0, 0, 255};
  const platform::Color kRed{255, 0, 0};
  const platform::Color kGray = platform::kLightGray;
  const Rect client{0, 0, 100, 40};
  using Calls = std::vector<platform::DrawCall>;
  auto text = [&](int x, int y, const char* t) {
    return platform::TextCall{x, y, t, kBlue, kGray};
  };
  auto vline = [&](int x, platform::Color c) {
    return platform::LineCall{x, 0, x, 40, 1, platform::PenStyle::kSolid, c};
  };
  const int w88 = platform::SystemFont().TextWidth("88");
  const struct {
    const char* what;
    Calls calls;
    std::size_t faults;
  } cases[] = {
      {"apart", {vline(w88 + 4, kRed), text(0, 0, "88")}, 0},
      {"past the window", {text(100 - w88 + 1, 0, "88")}, 1},
      {"a notch in a frame", {vline(w88 - 2, kRed), text(0, 0, "88")}, 1},
      {"a frame drawn again over its notch",
       {vline(40, kRed), text(30, 0, " "), vline(40, kRed)},
       0},
      {"one text cut by another", {text(0, 0, "88"), text(w88 / 2, 0, "88")}, 1},
      {"a longer text replaced", {text(0, 0, "8888"), text(0, 0, "        ")}, 0},
      {"a longer text left standing", {text(0, 0, "8888"), text(0, 0, "    ")}, 1},
      {"touching a frame", {vline(9, kRed), text(10, 0, "W")}, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoomFaults(c.calls, client).size(), c.faults) << c.what;
  }
}

struct Visit {
  std::string name;
  std::string script;
};

void PrintTo(const Visit& visit, std::ostream* out) { *out << visit.name; }

std::string Repeated(const std::string& line, int times) {
  std::string lines;
  for (int i = 0; i < times; ++i) lines += line + "\n";
  return lines;
}

// The number 70 is set on the regression screen, which keeps it for every screen opened after.
const std::string kTo70 = "press 1001\nmenu 670\npress 1013\n";
// From the last shipped draw back to Wednesday November 27, 1996, the widest date of the
// history.
const std::string kToWidestDate = Repeated("press 1026", 3) + Repeated("press 1024", 7);

const Visit kVisits[] = {
    {"main window", ""},
    {"frequency, period 1", "press 1000\n"},
    {"frequency, period 2", "press 1000\npress 1018\n"},
    {"frequency, period 3", "press 1000\npress 1019\n"},
    {"frequency, period 4", "press 1000\npress 1020\n"},
    {"frequency, period 5", "press 1000\npress 1021\n"},
    {"regression, number 1", "press 1001\n"},
    {"regression, number 70", "press 1001\nmenu 670\n"},
    {"regression, 70 then 1", "press 1001\nmenu 670\npress 1016\n"},
    {"regression, 10 then 9", "press 1001\nmenu 610\npress 1015\n"},
    {"conjunction, number 1, period 1", "press 1002\n"},
    {"conjunction, number 1, period 5", "press 1002\npress 1021\n"},
    {"conjunction, number 70, period 2", kTo70 + "press 1002\npress 1018\n"},
    {"conjunction, number 70, period 3", kTo70 + "press 1002\npress 1019\n"},
    {"conjunction, number 70, period 4", kTo70 + "press 1002\npress 1020\n"},
    {"overdue chart", "press 1003\n"},
    {"chart selector, last draw", "press 1004\n"},
    {"chart selector, first draw", "press 1004\npress 1028\n"},
    {"chart selector, widest date", "press 1004\n" + kToWidestDate},
    {"chart selector, widest date then first",
     "press 1004\n" + kToWidestDate + "press 1028\npress 1025\npress 1025\n"},
    {"frequency chart, first draw", "press 1004\npress 1028\npress 1023\n"},
    {"frequency chart, widest date", "press 1004\n" + kToWidestDate + "press 1023\n"},
    {"frequency chart, last draw", "press 1004\npress 1023\n"},
    {"patterns, number 1", "press 1005\n"},
    {"patterns, number 70", kTo70 + "press 1005\n"},
    {"entry selector, last draw", "press 1006\n"},
    {"entry selector, widest date", "press 1006\n" + kToWidestDate},
    {"entry selector, first record", "press 1006\n" + Repeated("press 1026", 23)},
    {"data entry, last draw", "press 1006\npress 1023\n"},
    {"data entry, widest date", "press 1006\n" + kToWidestDate + "press 1023\n"},
    {"graph selector, last draw", "press 1007\n"},
    {"graph selector, first draw", "press 1007\npress 1028\n"},
    {"trend graph, first draw, number 1", "press 1007\npress 1028\npress 1023\n"},
    {"trend graph, widest date, number 70",
     kTo70 + "press 1007\n" + kToWidestDate + "press 1023\n"},
    {"trend graph, last draw", "press 1007\npress 1023\n"},
    {"skipping table, period 1", "press 1008\n"},
    {"skipping table, period 2", "press 1008\nmenu 102\n"},
    {"skipping table, period 3", "press 1008\nmenu 103\n"},
    {"skipping table, period 4", "press 1008\nmenu 104\n"},
    {"skipping table, period 5", "press 1008\nmenu 105\n"},
    {"skipping table, since the first draw", "press 1008\nmenu 106\n"},
    {"skipping table, since the first draw, number 70", "press 1008\nmenu 106\nmenu 670\n"},
    {"skipping table, period 5 after period 6", "press 1008\nmenu 106\nmenu 105\n"},
    {"random generator, ten numbers", "press 1009\n"},
    {"random generator, two numbers", "press 1009\nmenu 201\n"},
    {"random generator, ten after two", "press 1009\nmenu 201\nmenu 209\npress 1022\n"},
};

// Texts whose given position and length leave no room in any legible font, with the reason.
// Each entry is a fault exactly as RoomFaults words it.
const std::map<std::string, std::string> kKnownOverlaps = {};

class TextRoom : public testing::TestWithParam<Visit> {};

TEST_P(TextRoom, EveryTextStaysInItsRoom) {
  test_support::ProgramFixture program;
  program.Do(GetParam().script);
  std::map<std::string, std::vector<platform::DrawCall>> by_window;
  for (platform::WindowCalls& group : program.desktop().recorder().Take()) {
    auto& calls = by_window[group.window];
    calls.insert(calls.end(), group.calls.begin(), group.calls.end());
  }
  // A state whose window drew nothing recorded would pass unseen.
  ASSERT_NE(program.desktop().front_window(), nullptr);
  ASSERT_FALSE(by_window[program.desktop().front_window()->caption()].empty());
  for (const platform::Window* window : program.desktop().windows()) {
    const auto found = by_window.find(window->caption());
    if (found == by_window.end()) continue;
    for (const std::string& fault : RoomFaults(found->second, window->client_bitmap().bounds())) {
      if (kKnownOverlaps.count(fault) == 0) ADD_FAILURE() << window->caption() << ": " << fault;
    }
  }
}

std::string VisitName(const testing::TestParamInfo<Visit>& info) {
  std::string name;
  for (const char c : info.param.name) {
    if (std::isalnum(static_cast<unsigned char>(c)) != 0) name += c;
    if (c == ' ') name += '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(States, TextRoom, testing::ValuesIn(kVisits), VisitName);

}  // namespace

constexpr const char* kDialogNames[] = {
    "ABOUT",     "DIALOG_0",  "DIALOG_1",  "DIALOG_2",  "DIALOG_3",  "DIALOG_4",
    "DIALOG_5",  "DIALOG_6",  "DIALOG_7",  "DIALOG_8",  "DIALOG_9",  "DIALOG_5A",
    "DIALOG_5B", "DIALOG_7A", "DIALOG_7B", "DIALOG_8A", "DIALOG_8B",
};

// A help paragraph wrapped at the font's own spacing fits its box, and the box leaves a blank
// column beside the dialog's frame.
TEST(TextRoom, DialogTextsFitTheirBoxesAtTheFontsOwnSpacing) {
  const platform::Font& font = platform::SystemFont();
  for (const char* name : kDialogNames) {
    const platform::DialogTemplate* dialog = resources::FindDialogTemplate(name);
    ASSERT_NE(dialog, nullptr) << name;
    const int client_width = dialog->width * platform::kDialogUnitPixels;
    for (const platform::DialogControl& control : dialog->controls) {
      if (control.kind != platform::DialogControlKind::kText &&
          control.kind != platform::DialogControlKind::kCenteredText) {
        continue;
      }
      const int width = control.width * platform::kDialogUnitPixels;
      const int height = control.height * platform::kDialogUnitPixels;
      const std::vector<std::string> lines = platform::WrapText(control.text, width, font);
      EXPECT_LE(static_cast<int>(lines.size()) * font.height(), height)
          << name << ": \"" << control.text << "\"";
      for (const std::string& line : lines) {
        const int left = control.x * platform::kDialogUnitPixels;
        const int offset = control.kind == platform::DialogControlKind::kCenteredText
                               ? (width - font.TextWidth(line)) / 2
                               : 0;
        EXPECT_LE(font.TextWidth(line), width) << name << ": \"" << line << "\"";
        EXPECT_LT(left + offset + font.TextWidth(line), client_width)
            << name << ": \"" << line << "\" touches the frame";
      }
    }
  }
}

// Every push button of every visited state shows its caption at the font's own spacing inside
// its bevel.
TEST(TextRoom, ButtonCaptionsFitTheirFaces) {
  const platform::Font& font = platform::SystemFont();
  std::set<std::string> seen;
  for (const Visit& visit : kVisits) {
    test_support::ProgramFixture program;
    program.Do(visit.script);
    for (const platform::Window* window : program.desktop().windows()) {
      for (const auto& button : window->buttons()) {
        if (!seen.insert(button->caption() + std::to_string(button->rect().Width())).second) {
          continue;
        }
        // One pixel of outline and two of bevel on each side.
        EXPECT_LE(font.TextWidth(button->caption()), button->rect().Width() - 6)
            << window->caption() << ": \"" << button->caption() << "\"";
      }
    }
  }
}

// The right edge of each run of digits in `text`: where a right-aligned number ends.
std::vector<int> NumberEnds(const std::string& text) {
  const platform::Font& font = platform::SystemFont();
  std::vector<int> ends;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    const bool next_digit =
        i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])) != 0;
    if (digit && !next_digit) ends.push_back(font.TextWidth(text.substr(0, i + 1)));
  }
  return ends;
}

void ExpectNumbersAlign(const std::string& menu, const platform::MenuTemplate& popup) {
  std::vector<int> first;
  std::string first_text;
  for (const platform::MenuTemplate& item : popup.items) {
    if (!item.items.empty()) ExpectNumbersAlign(menu, item);
    // Only texts that start with a number, padded or not, are laid out as a column of numbers.
    const std::size_t lead = item.text.find_first_not_of(' ');
    if (lead == std::string::npos ||
        std::isdigit(static_cast<unsigned char>(item.text[lead])) == 0) {
      continue;
    }
    const std::vector<int> ends = NumberEnds(item.text);
    if (first.empty()) {
      first = ends;
      first_text = item.text;
      continue;
    }
    for (std::size_t i = 0; i < std::min(first.size(), ends.size()); ++i) {
      EXPECT_EQ(ends[i], first[i])
          << menu << ": \"" << item.text << "\" against \"" << first_text << "\"";
    }
  }
}

// Padded numbers in the menus ("  8" over "10", "  100 Draws" over "1000 Draws", the rows of
// "Number to Test") end at one x, since two spaces stand for one digit.
TEST(TextRoom, MenuNumbersLineUp) {
  std::vector<std::string> names = {"menum", "menu_1", "menu_2", "menu_3"};
  for (int i = 0; i <= 9; ++i) names.push_back("menu" + std::to_string(i));
  for (const std::string& name : names) {
    const platform::MenuTemplate* menu = resources::FindMenuTemplate(name);
    ASSERT_NE(menu, nullptr) << name;
    for (const platform::MenuTemplate& popup : menu->items) ExpectNumbersAlign(name, popup);
  }
}
