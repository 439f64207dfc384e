#include "platform/host/window_picture.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string_view>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/image_files.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/word_wrap.h"

namespace platform {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The folder the user-dirs file names, such as "$HOME/Pictures"; empty when it names none.
std::filesystem::path FromUserDirs(const std::filesystem::path& home) {
  const std::string config = Environment("XDG_CONFIG_HOME");
  const std::filesystem::path file =
      (config.empty() ? home / ".config" : std::filesystem::path(config)) / "user-dirs.dirs";
  std::ifstream in(file);
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(kKey, 0) != 0) continue;
    std::string value = line.substr(kKey.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    constexpr std::string_view kHome = "$HOME";
    if (value.rfind(kHome, 0) == 0) return home.string() + value.substr(kHome.size());
    // The file's paths are absolute or relative to the home folder.
    return home / value;
  }
  return {};
}

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Bounds the names tried, so that a folder full of pictures of one second ends with a message.
constexpr int kMaxPictureNames = 1000;

// The picture's name for the `n`th try: "keldo-analyzer-YYYYMMDD-HHMMSS.png", then "-2", ...
std::filesystem::path PictureName(const std::filesystem::path& folder, const std::string& stem,
                                  int n) {
  return folder / (n == 1 ? stem + ".png" : stem + "-" + std::to_string(n) + ".png");
}

DialogTemplate MessageBox(std::string caption, std::string text) {
  constexpr int kWidth = 280;  // dialog units, two pixels each
  constexpr int kMargin = 6;
  constexpr int kLineHeight = 8;     // the system font's 16 pixels
  constexpr int kSmallestText = 26;  // the room of three lines that short messages keep
  constexpr int kButtonHeight = 18;
  // The room grows with the lines, so that a long file name shows whole, however it wraps.
  const int text_width = kWidth - 2 * kMargin;
  const int lines = static_cast<int>(WrapText(text, text_width * 2, SystemFont()).size());
  const int text_height = std::max(kSmallestText, lines * kLineHeight + 2);
  const int button_top = kMargin + text_height + kMargin;
  return DialogTemplate{.name = "PICTURE",
                        .caption = std::move(caption),
                        .x = 20,
                        .y = 70,
                        .width = kWidth,
                        .height = button_top + kButtonHeight + kMargin,
                        .system_menu = true,
                        .controls = {
                            DialogControl{DialogControlKind::kText, -1, std::move(text), kMargin,
                                          kMargin, text_width, text_height},
                            DialogControl{DialogControlKind::kButton, 1, "OK", kWidth / 2 - 20,
                                          button_top, 40, kButtonHeight},
                        }};
}

}  // namespace

std::filesystem::path PicturesFolder() {
  const std::filesystem::path home = Environment("HOME");
  std::error_code error;
  for (const std::filesystem::path& folder :
       {std::filesystem::path(Environment("XDG_PICTURES_DIR")), FromUserDirs(home)}) {
    if (!folder.empty() && std::filesystem::is_directory(folder, error)) return folder;
  }
  return home.empty() ? std::filesystem::current_path(error) : home;
}

std::optional<std::filesystem::path> SaveFrontWindowPicture(Desktop& desktop,
                                                            const std::filesystem::path& folder,
                                                            std::string* error) {
  Window* window = desktop.front_window();
  if (window == nullptr) {
    *error = "there is no window to take a picture of";
    return std::nullopt;
  }
  const Bitmap& screen = desktop.Compose();
  const Rect area = window->outer_rect().Intersect(screen.bounds());
  Bitmap picture(area.Width(), area.Height(), Color{0, 0, 0});
  picture.Blit(screen, Point{-area.left, -area.top});
  // Only a name nothing stands at is written, not even a link leading nowhere: in a folder others
  // can write, anyone could have put one at the predictable name.
  const std::string stem = "keldo-analyzer-" + TimeStamp();
  for (int n = 1; n <= kMaxPictureNames; ++n) {
    const std::filesystem::path path = PictureName(folder, stem, n);
    if (WritePng(picture, path.string(), error, data::WriteMode::kCreateNew)) return path;
    if (errno != EEXIST) return std::nullopt;
  }
  *error = "every name from " + PictureName(folder, stem, 1).string() + " to " +
           PictureName(folder, stem, kMaxPictureNames).filename().string() + " is taken";
  return std::nullopt;
}

void PrintScreen(Desktop& desktop) {
  Window* owner = desktop.front_window();
  // A minimised program shows no window to take, and a dialog would wait unseen.
  if (owner == nullptr || desktop.minimized()) return;
  std::string error;
  const std::optional<std::filesystem::path> saved =
      SaveFrontWindowPicture(desktop, PicturesFolder(), &error);
  if (saved) {
    desktop.ShowDialog(
        MessageBox("Picture Saved", "The picture of the window \"" + owner->caption() +
                                        "\" is saved as " + saved->string()),
        *owner);
  } else {
    desktop.ShowDialog(MessageBox("Picture Not Saved", "No picture was saved. " + error), *owner);
  }
}

}  // namespace platform
