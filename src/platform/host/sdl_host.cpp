#include "platform/host/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <utility>
#include <vector>

#include "platform/host/window_picture.h"
#include "platform/host/window_scale.h"

namespace platform {
namespace {

// Owns what SDL made, so that every way out of Run releases it.
struct SdlSession {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;

  SdlSession() = default;
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  ~SdlSession() {
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

std::vector<std::uint8_t> PackRgb(const Bitmap& bitmap) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(bitmap.pixels().size() * 3);
  for (const Color& c : bitmap.pixels()) {
    bytes.push_back(c.r);
    bytes.push_back(c.g);
    bytes.push_back(c.b);
  }
  return bytes;
}

void SetIcon(SDL_Window* window, const Bitmap& icon) {
  std::vector<std::uint8_t> bytes = PackRgb(icon);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      bytes.data(), icon.width(), icon.height(), 24, icon.width() * 3, SDL_PIXELFORMAT_RGB24);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

// The display's area less its panels; the whole display when the system does not say.
SDL_Rect UsableArea() {
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) return usable;
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) return SDL_Rect{0, 0, mode.w, mode.h};
  return SDL_Rect{0, 0, 0, 0};
}

// The window opens wholly inside the usable area, its manager's frame included, when it fits.
bool Open(SdlSession& session, const Desktop& desktop, const SdlHostOptions& options, int scale,
          const SDL_Rect& usable) {
  const int width = desktop.width() * scale;
  const int height = desktop.height() * scale;
  int x = SDL_WINDOWPOS_CENTERED;
  int y = SDL_WINDOWPOS_CENTERED;
  if (usable.w >= width && usable.h >= height + kManagerFrameHeight) {
    x = usable.x + (usable.w - width) / 2;
    y = usable.y + (usable.h - height + kManagerFrameHeight) / 2;
  }
  session.window = SDL_CreateWindow(options.title, x, y, width, height, SDL_WINDOW_SHOWN);
  if (session.window == nullptr) return false;
  if (options.icon != nullptr) SetIcon(session.window, *options.icon);
  session.renderer = SDL_CreateRenderer(session.window, -1, SDL_RENDERER_SOFTWARE);
  if (session.renderer == nullptr) return false;
  session.texture =
      SDL_CreateTexture(session.renderer, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                        desktop.width(), desktop.height());
  return session.texture != nullptr;
}

// Copies only the rectangles the desktop composed again into the texture, which keeps the rest
// of the picture from before. The frame's pixels are packed RGB bytes, the texture's format.
void Present(SdlSession& session, const Bitmap& frame, const std::vector<Rect>& changes) {
  static_assert(sizeof(Color) == 3, "the frame's pixels are packed RGB bytes");
  const int pitch = frame.width() * 3;
  for (const Rect& r : changes) {
    const SDL_Rect area{r.left, r.top, r.Width(), r.Height()};
    const Color* first =
        frame.pixels().data() + static_cast<std::ptrdiff_t>(r.top) * frame.width() + r.left;
    SDL_UpdateTexture(session.texture, &area, first, pitch);
  }
  SDL_RenderClear(session.renderer);
  SDL_RenderCopy(session.renderer, session.texture, nullptr, nullptr);
  SDL_RenderPresent(session.renderer);
}

std::optional<Key> KeyOf(const SDL_KeyboardEvent& event) {
  switch (event.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::kEnter;
    case SDLK_ESCAPE:
      return Key::kEscape;
    case SDLK_TAB:
      return (event.keysym.mod & KMOD_SHIFT) != 0 ? Key::kShiftTab : Key::kTab;
    case SDLK_F1:
      return Key::kF1;
    case SDLK_F10:
      return Key::kF10;
    case SDLK_SPACE:
      return (event.keysym.mod & KMOD_ALT) != 0 ? Key::kAltSpace : Key::kSpace;
    case SDLK_LEFT:
      return Key::kLeft;
    case SDLK_RIGHT:
      return Key::kRight;
    case SDLK_UP:
      return Key::kUp;
    case SDLK_DOWN:
      return Key::kDown;
    case SDLK_F4:
      if ((event.keysym.mod & KMOD_ALT) != 0) return Key::kAltF4;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

bool IsAlt(SDL_Keycode key) { return key == SDLK_LALT || key == SDLK_RALT; }

// Alt opens the menu bar only when it is let go with no other key pressed since it went down,
// so that Alt+F4 and the like stay combinations.
class AltAlone {
 public:
  // Returns whether the event is the release of an Alt pressed alone.
  bool Released(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
      alone_ = IsAlt(event.key.keysym.sym);
    } else if (event.type == SDL_MOUSEBUTTONDOWN ||
               (event.type == SDL_WINDOWEVENT &&
                event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)) {
      // A click, or Alt+Tab to another program, makes the Alt part of something else.
      alone_ = false;
    } else if (event.type == SDL_KEYUP && IsAlt(event.key.keysym.sym)) {
      return std::exchange(alone_, false);
    }
    return false;
  }

 private:
  bool alone_ = false;
};

// Feeds one event to the desktop; returns whether it may have changed the picture.
bool Dispatch(Desktop& desktop, const SDL_Event& event, int scale) {
  auto at = [scale](int x, int y) { return Point{x / scale, y / scale}; };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) return false;
      desktop.MouseDown(at(event.button.x, event.button.y));
      return true;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return false;
      desktop.MouseUp(at(event.button.x, event.button.y));
      return true;
    case SDL_MOUSEMOTION:
      desktop.MouseMove(at(event.motion.x, event.motion.y));
      return true;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_PRINTSCREEN) {
        PrintScreen(desktop);
        return true;
      }
      if (const std::optional<Key> key = KeyOf(event.key)) {
        desktop.KeyDown(*key);
        return true;
      }
      return false;
    case SDL_QUIT:
      // Closing the host window is closing the main window from its system menu.
      if (Window* main = desktop.main_window()) main->Close();
      return true;
    case SDL_WINDOWEVENT:
      return event.window.event == SDL_WINDOWEVENT_EXPOSED ||
             event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    default:
      return false;
  }
}

}  // namespace

bool SdlHost::DisplayAvailable() {
  auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

int SdlHost::Run(Desktop& desktop, const SdlHostOptions& options) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::cerr << "cannot start the display: " << SDL_GetError() << "\n";
    return 1;
  }
  SdlSession session;
  const SDL_Rect usable = UsableArea();
  int scale = std::max(1, options.scale);
  if (usable.w > 0) {
    const ScaleChoice choice =
        ChooseScale(options.scale, desktop.width(), desktop.height(), usable.w, usable.h);
    if (!choice.message.empty()) std::cerr << choice.message << "\n";
    scale = choice.scale;
  }
  if (!Open(session, desktop, options, scale, usable)) {
    std::cerr << "cannot open a window: " << SDL_GetError() << "\n";
    return 1;
  }
  desktop.Update();
  // The texture is new: it needs the whole picture once.
  desktop.ComposeAllNextTime();
  Present(session, desktop.Compose(), desktop.composed_changes());
  SDL_Event event;
  AltAlone alt;
  while (!desktop.quit()) {
    if (SDL_WaitEvent(&event) == 0) {
      std::cerr << "lost the display: " << SDL_GetError() << "\n";
      return 1;
    }
    if (alt.Released(event)) {
      desktop.KeyDown(Key::kAlt);
    } else if (!Dispatch(desktop, event, scale)) {
      continue;
    }
    desktop.Update();
    if (!desktop.quit()) Present(session, desktop.Compose(), desktop.composed_changes());
  }
  return 0;
}

}  // namespace platform
