#include "platform/host/script_host.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "data/user_file.h"
#include "platform/gfx/image_files.h"
#include "platform/host/desktop_state_json.h"
#include "platform/host/window_picture.h"
#include "platform/text/ascii_case.h"
#include "platform/ui/dialog.h"

namespace platform {
namespace {

// One script line, split: the command, its arguments, and the text after the command (for
// file names, which may hold spaces).
struct Line {
  std::string command;
  std::vector<std::string> args;
  std::string rest;
};

std::string Trimmed(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos) return {};
  const std::size_t end = text.find_last_not_of(" \t\r");
  return std::string(text.substr(begin, end - begin + 1));
}

Line Split(const std::string& text) {
  Line line;
  std::istringstream words(text);
  words >> line.command;
  for (std::string word; words >> word;) line.args.push_back(word);
  line.rest = Trimmed(std::string_view(text).substr(text.find(line.command) + line.command.size()));
  return line;
}

std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The range of a script's numbers: ids are 16-bit as the resources have them, and coordinates
// stay far enough inside int that adding a window's offset can never overflow.
struct NumberField {
  const char* name;
  int lowest;
  int highest;
};
constexpr NumberField kIdField{"an id", 0, 65535};
constexpr NumberField kCoordinateField{"a coordinate", -32768, 32767};

// The number, or nothing with what is wrong in `problem`.
std::optional<int> ParseField(const std::string& text, const NumberField& field,
                              std::string* problem) {
  const std::optional<int> value = ParseInt(text);
  if (!value || *value < field.lowest || *value > field.highest) {
    *problem = std::string(field.name) + " must be a whole number from " +
               std::to_string(field.lowest) + " to " + std::to_string(field.highest) + ", not \"" +
               text + "\"";
    return std::nullopt;
  }
  return value;
}

std::optional<Key> ParseKey(const std::string& name) {
  static const std::map<std::string, Key> kKeys = {
      {"enter", Key::kEnter},
      {"return", Key::kEnter},
      {"escape", Key::kEscape},
      {"esc", Key::kEscape},
      {"alt+f4", Key::kAltF4},
      {"tab", Key::kTab},
      {"space", Key::kSpace},
      {"left", Key::kLeft},
      {"right", Key::kRight},
      {"up", Key::kUp},
      {"down", Key::kDown},
      {"shift+tab", Key::kShiftTab},
      {"f1", Key::kF1},
      {"f10", Key::kF10},
      {"alt", Key::kAlt},
      {"alt+space", Key::kAltSpace},
      {"backspace", Key::kBackspace},
      {"delete", Key::kDelete},
  };
  const auto found = kKeys.find(AsciiLowered(name));
  if (found == kKeys.end()) return std::nullopt;
  return found->second;
}

struct TypedCharacter {
  char c;
  bool alt;
};

// "5", "h" or "Alt+H": one letter or digit, typed alone or with Alt.
std::optional<TypedCharacter> ParseCharacter(const std::string& name) {
  constexpr std::string_view kAlt = "alt+";
  const bool alt = name.size() == kAlt.size() + 1 && AsciiLowered(name.substr(0, 4)) == kAlt;
  const std::string rest = alt ? name.substr(kAlt.size()) : name;
  if (rest.size() != 1 || !IsAsciiLetterOrDigit(rest[0])) return std::nullopt;
  return TypedCharacter{rest[0], alt};
}

Point Centre(const Rect& r) { return Point{r.left + r.Width() / 2, r.top + r.Height() / 2}; }

// A script writes only into folders that exist: a mistyped folder is an error to fix, not a
// tree of folders to make.
std::string PrepareFile(const std::string& path) {
  if (path.empty()) return "a file name is missing";
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  std::error_code error;
  if (!parent.empty() && !std::filesystem::is_directory(parent, error)) {
    return "Could not write " + path + ": the folder " + parent.string() + " does not exist";
  }
  return {};
}

// Runs the commands of one script against the desktop. Every command returns an empty string
// when it ran, or what was wrong with it.
class ScriptCommands {
 public:
  ScriptCommands(Desktop& desktop, const ScriptHost::StateFields& state_fields, std::ostream& out)
      : desktop_(desktop), state_fields_(state_fields), out_(out) {}

  std::string Run(const Line& line) {
    using Command = std::string (ScriptCommands::*)(const Line&);
    static const std::map<std::string, std::pair<Command, std::size_t>> kCommands = {
        {"press", {&ScriptCommands::Press, 1}},
        {"menu", {&ScriptCommands::MenuCommand, 1}},
        {"click", {&ScriptCommands::Click, 2}},
        {"mouse", {&ScriptCommands::Mouse, 2}},
        {"drag", {&ScriptCommands::Drag, 4}},
        {"key", {&ScriptCommands::KeyCommand, 1}},
        {"state", {&ScriptCommands::State, 0}},
        {"shot", {&ScriptCommands::Shot, 1}},
        {"shot-client", {&ScriptCommands::ShotClient, 1}},
        {"calls", {&ScriptCommands::Calls, 1}},
        {"type", {&ScriptCommands::Type, 1}},
        {"drop", {&ScriptCommands::Drop, 1}},
    };
    const auto found = kCommands.find(line.command);
    if (found == kCommands.end()) return "unknown command \"" + line.command + "\"";
    const auto [command, arg_count] = found->second;
    // File names may hold spaces; every other command takes an exact count.
    const bool takes_file =
        arg_count == 1 &&
        (line.command == "shot" || line.command == "shot-client" || line.command == "calls" ||
         line.command == "type" || line.command == "drop");
    // A click names its button after the point when it is the right one: click X Y right.
    const bool right_click = line.command == "click" && line.args.size() == 3;
    if (takes_file ? line.args.empty() : line.args.size() != arg_count && !right_click) {
      return "\"" + line.command + "\" takes " + std::to_string(arg_count) + " argument" +
             (arg_count == 1 ? "" : "s");
    }
    return (this->*command)(line);
  }

 private:
  std::optional<std::vector<int>> Coordinates(const Line& line, std::string* problem) {
    std::vector<int> numbers;
    for (const std::string& arg : line.args) {
      const std::optional<int> value = ParseField(arg, kCoordinateField, problem);
      if (!value) return std::nullopt;
      numbers.push_back(*value);
    }
    return numbers;
  }

  // Whether a click at `at` lands where a user can see it: inside `area` and on the desktop.
  bool Visible(Point at, const Rect& area) const {
    return area.Contains(at) && Rect{0, 0, desktop_.width(), desktop_.height()}.Contains(at);
  }

  void Click(Point p) {
    desktop_.MouseDown(p);
    desktop_.MouseUp(p);
  }

  std::string Press(const Line& line) {
    std::string problem;
    const std::optional<int> id = ParseField(line.args[0], kIdField, &problem);
    if (!id) return problem;
    if (desktop_.minimized()) return "no button is visible while the program is minimised";
    std::optional<Point> at;
    Rect client;
    if (const Dialog* dialog = desktop_.active_dialog()) {
      const PushButton* button = dialog->FindButton(*id);
      client = dialog->client_rect();
      if (button != nullptr) at = Centre(button->rect().Offset(client.left, client.top));
    } else if (const Window* window = desktop_.front_window()) {
      const PushButton* button = window->FindButton(*id);
      client = window->client_rect();
      if (button != nullptr) at = Centre(button->rect().Offset(client.left, client.top));
    }
    // A button off its window or off the desktop cannot be clicked by a user.
    if (at && !Visible(*at, client)) at.reset();
    if (!at) return "no visible button has the id " + std::to_string(*id);
    Click(*at);
    desktop_.Update();
    return {};
  }

  std::string MenuCommand(const Line& line) {
    std::string problem;
    const std::optional<int> id = ParseField(line.args[0], kIdField, &problem);
    if (!id) return problem;
    const Window* window = desktop_.front_window();
    const std::vector<int> path = window != nullptr && window->menu() != nullptr
                                      ? window->menu()->PathTo(*id)
                                      : std::vector<int>{};
    const std::vector<int> system_path = window != nullptr && window->system_menu() != nullptr
                                             ? window->system_menu()->PathTo(*id)
                                             : std::vector<int>{};
    if (!path.empty()) {
      OpenAndChoose(*window, path);
    } else if (!system_path.empty()) {
      OpenAndChooseSystem(*window, system_path.front());
    } else {
      return "the front window's menu has no command " + std::to_string(*id);
    }
    desktop_.Update();
    return {};
  }

  // Clicks the system-menu box, then the item, as far as the menu really opens.
  void OpenAndChooseSystem(const Window& window, int index) {
    Click(Centre(window.frame().system_box()));
    if (const std::optional<Rect> item = desktop_.OpenMenuItemRect(0, index)) Click(Centre(*item));
    CloseMenusByKey();
  }

  // Escape until nothing is open and no title is highlighted, as a user steps back.
  void CloseMenusByKey() {
    while (desktop_.open_menu_levels() > 0 || desktop_.selected_menu_title() >= 0) {
      desktop_.KeyDown(Key::kEscape);
    }
  }

  // Clicks the bar title, then each item down the path, as far as the menus really open.
  void OpenAndChoose(const Window& window, const std::vector<int>& path) {
    if (const std::optional<Rect> title = desktop_.MenuBarItemRect(window, path[0])) {
      Click(Centre(*title));
    }
    for (std::size_t level = 1; level < path.size(); ++level) {
      const std::optional<Rect> item =
          desktop_.OpenMenuItemRect(static_cast<int>(level) - 1, path[level]);
      if (!item) break;
      Click(Centre(*item));
    }
    // A user who cannot reach the item closes what did open.
    CloseMenusByKey();
  }

  std::string Click(const Line& line) {
    const bool right = line.args.size() == 3;
    if (right && line.args[2] != "right") {
      return "\"click\" takes 2 arguments, and \"right\" after them for the right button, not \"" +
             line.args[2] + "\"";
    }
    std::string problem;
    const std::optional<std::vector<int>> xy =
        Coordinates(Line{line.command, {line.args[0], line.args[1]}, line.rest}, &problem);
    if (!xy) return problem;
    const Window* window = desktop_.front_window();
    if (window == nullptr) return "there is no window to click in";
    const Rect client = window->client_rect();
    const Point at{client.left + (*xy)[0], client.top + (*xy)[1]};
    if (right) {
      desktop_.RightMouseDown(at);
    } else {
      Click(at);
    }
    desktop_.Update();
    return {};
  }

  std::string Mouse(const Line& line) {
    std::string problem;
    const std::optional<std::vector<int>> xy = Coordinates(line, &problem);
    if (!xy) return problem;
    Click(Point{(*xy)[0], (*xy)[1]});
    desktop_.Update();
    return {};
  }

  std::string Drag(const Line& line) {
    std::string problem;
    const std::optional<std::vector<int>> xy = Coordinates(line, &problem);
    if (!xy) return problem;
    const Point from{(*xy)[0], (*xy)[1]};
    const Point to{(*xy)[2], (*xy)[3]};
    desktop_.MouseDown(from);
    desktop_.MouseMove(to);
    desktop_.MouseUp(to);
    desktop_.Update();
    return {};
  }

  std::string KeyCommand(const Line& line) {
    if (AsciiLowered(line.args[0]) == "printscreen") {
      PrintScreen(desktop_);
      desktop_.Update();
      return {};
    }
    if (const std::optional<TypedCharacter> typed = ParseCharacter(line.args[0])) {
      if (typed->alt) {
        desktop_.AltCharacter(typed->c);
      } else {
        desktop_.Character(typed->c);
      }
      desktop_.Update();
      return {};
    }
    const std::optional<Key> key = ParseKey(line.args[0]);
    if (!key) {
      return "unknown key \"" + line.args[0] +
             "\" (known: Enter, Escape, Alt+F4, Tab, Shift+Tab, Space, Left, Right, Up, Down, F1, "
             "F10, Alt, Alt+Space, Backspace, PrintScreen, a letter or digit, Alt+ a letter or "
             "digit)";
    }
    desktop_.KeyDown(*key);
    desktop_.Update();
    return {};
  }

  std::string Type(const Line& line) {
    desktop_.TypeText(line.rest);
    desktop_.Update();
    return {};
  }

  std::string Drop(const Line& line) {
    if (!desktop_.DropFile(line.rest)) return "no window takes a dropped file";
    desktop_.Update();
    return {};
  }

  std::string State(const Line&) {
    out_ << DesktopStateJson(desktop_, state_fields_ ? state_fields_() : std::string()) << "\n";
    return {};
  }

  std::string Shot(const Line& line) { return WritePicture(desktop_.Compose(), line.rest); }

  std::string ShotClient(const Line& line) {
    const Window* window = desktop_.front_window();
    if (window == nullptr) return "there is no window to take the client area of";
    return WritePicture(window->client_bitmap(), line.rest);
  }

  std::string WritePicture(const Bitmap& picture, const std::string& path) {
    if (std::string problem = PrepareFile(path); !problem.empty()) return problem;
    std::string error;
    // A script's pictures are the output of its run, not the user's data: written atomically,
    // but not flushed to disk, which would cost several times the encoding.
    if (!WritePng(picture, path, &error, data::WriteMode::kReplace,
                  data::Durability::kLeftToSystem)) {
      return error;
    }
    return {};
  }

  std::string Calls(const Line& line) {
    if (std::string problem = PrepareFile(line.rest); !problem.empty()) return problem;
    std::ostringstream json;
    DrawRecorder::WriteJson(json, desktop_.recorder().Take());
    json << "\n";
    std::string error;
    if (!data::WriteUserFile(line.rest, json.str(), &error, data::WriteMode::kReplace,
                             data::Durability::kLeftToSystem)) {
      return error;
    }
    return {};
  }

  Desktop& desktop_;
  const ScriptHost::StateFields& state_fields_;
  std::ostream& out_;
};

// Longer lines are no script a person wrote; reading stops before one can exhaust memory.
constexpr std::size_t kMaxLineBytes = std::size_t{64} * 1024;

enum class LineRead { kLine, kEnd, kTooLong };

// Reads one line (without its newline) of at most kMaxLineBytes.
LineRead ReadScriptLine(std::istream& in, std::string* line) {
  line->clear();
  std::streambuf* buffer = in.rdbuf();
  for (;;) {
    const int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      return line->empty() ? LineRead::kEnd : LineRead::kLine;
    }
    if (c == '\n') return LineRead::kLine;
    if (line->size() == kMaxLineBytes) return LineRead::kTooLong;
    line->push_back(static_cast<char>(c));
  }
}

// A rejected line as the message shows it: control characters escaped, so that they can
// neither hide nor garble what is printed, and a long line shortened.
std::string Shown(std::string_view text) {
  constexpr std::size_t kShownBytes = 200;
  std::string shown;
  for (const char c : text.substr(0, kShownBytes)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    } else {
      shown += c;
    }
  }
  if (text.size() > kShownBytes) shown += "...";
  return shown;
}

// A problem as a line's message shows it: the line follows it, so a closing full stop goes.
std::string WithoutFullStop(std::string problem) {
  if (problem.ends_with('.')) problem.pop_back();
  return problem;
}

std::string WithoutComment(const std::string& text) {
  return Trimmed(std::string_view(text).substr(0, text.find('#')));
}

}  // namespace

ScriptHost::ScriptHost(Desktop& desktop, StateFields state_fields, std::ostream& out,
                       std::ostream& err)
    : desktop_(desktop), state_fields_(std::move(state_fields)), out_(out), err_(err) {}

bool ScriptHost::UsesCalls(std::string_view script) {
  std::istringstream lines{std::string(script)};
  for (std::string text; std::getline(lines, text);) {
    const std::string command = WithoutComment(text);
    if (!command.empty() && Split(command).command == "calls") return true;
  }
  return false;
}

std::string ScriptHost::UnreadableScript(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::strerror(errno);
  if (S_ISDIR(status.st_mode)) return "it is a folder";
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return "it is a device";
  if (S_ISSOCK(status.st_mode)) return "it is a socket";
  if (::access(path.c_str(), R_OK) != 0) return std::strerror(errno);
  return {};
}

int ScriptHost::Run(std::istream& script, std::string_view script_name) {
  ScriptCommands commands(desktop_, state_fields_, out_);
  desktop_.Update();
  std::string text;
  for (int number = 1; !desktop_.quit(); ++number) {
    const LineRead read = ReadScriptLine(script, &text);
    if (read == LineRead::kEnd) break;
    if (read == LineRead::kTooLong) {
      err_ << script_name << ":" << number << ": the line is longer than " << kMaxLineBytes / 1024
           << " KiB\n";
      return 2;
    }
    const std::string command = WithoutComment(text);
    if (command.empty()) continue;
    const std::string problem = commands.Run(Split(command));
    // A program that talks to the script through a pipe waits for each answer before it sends
    // the next line: what a command wrote must not wait in a buffer.
    out_.flush();
    if (!problem.empty()) {
      err_ << script_name << ":" << number << ": " << Shown(WithoutFullStop(problem)) << ": "
           << Shown(Trimmed(text)) << "\n"
           << std::flush;
      return 2;
    }
  }
  return 0;
}

}  // namespace platform
