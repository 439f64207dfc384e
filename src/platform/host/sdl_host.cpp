#include "platform/host/sdl_host.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/instance_bell.h"
#include "platform/host/sdl_background_work.h"
#include "platform/host/sdl_library.h"
#include "platform/host/window_picture.h"
#include "platform/host/window_scale.h"
#include "platform/host/x11_error_guard.h"

namespace platform {
namespace {

// Owns what SDL made, so that every way out of Run releases it. The picture goes to the window's
// own surface when it has one of four bytes a pixel, else through a renderer and a texture.
struct SdlSession {
  explicit SdlSession(const SdlLibrary& library) : sdl(library) {}
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  ~SdlSession() {
    if (texture != nullptr) sdl.SDL_DestroyTexture(texture);
    if (renderer != nullptr) sdl.SDL_DestroyRenderer(renderer);
    if (window != nullptr) sdl.SDL_DestroyWindow(window);
    sdl.SDL_Quit();
  }

  const SdlLibrary& sdl;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int scale = 1;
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

void SetIcon(const SdlLibrary& sdl, SDL_Window* window, const Bitmap& icon) {
  std::vector<std::uint8_t> bytes = PackRgb(icon);
  SDL_Surface* surface = sdl.SDL_CreateRGBSurfaceWithFormatFrom(
      bytes.data(), icon.width(), icon.height(), 24, icon.width() * 3, SDL_PIXELFORMAT_RGB24);
  if (surface == nullptr) return;
  sdl.SDL_SetWindowIcon(window, surface);
  sdl.SDL_FreeSurface(surface);
}

// The display's area less its panels; the whole display when the system does not say.
SDL_Rect UsableArea(const SdlLibrary& sdl) {
  SDL_Rect usable{0, 0, 0, 0};
  if (sdl.SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    return usable;
  }
  SDL_DisplayMode mode;
  if (sdl.SDL_GetDesktopDisplayMode(0, &mode) == 0) return SDL_Rect{0, 0, mode.w, mode.h};
  return SDL_Rect{0, 0, 0, 0};
}

// The window's surface when the picture can be written into it directly: four bytes a pixel,
// eight bits a channel, no lock needed. Null otherwise.
SDL_Surface* DirectSurface(const SdlSession& session) {
  SDL_Surface* surface = session.sdl.SDL_GetWindowSurface(session.window);
  if (surface == nullptr || SDL_MUSTLOCK(surface) || surface->pixels == nullptr) return nullptr;
  const SDL_PixelFormat& f = *surface->format;
  if (f.BytesPerPixel != 4 || f.Rloss != 0 || f.Gloss != 0 || f.Bloss != 0) return nullptr;
  return surface;
}

// The window opens wholly inside the usable area, its manager's frame included, when it fits.
bool Open(SdlSession& session, const Desktop& desktop, const SdlHostOptions& options,
          const SDL_Rect& usable) {
  const SdlLibrary& sdl = session.sdl;
  const int width = desktop.width() * session.scale;
  const int height = desktop.height() * session.scale;
  int x = SDL_WINDOWPOS_CENTERED;
  int y = SDL_WINDOWPOS_CENTERED;
  if (usable.w >= width && usable.h >= height + kManagerFrameHeight) {
    x = usable.x + (usable.w - width) / 2;
    y = usable.y + (usable.h - height + kManagerFrameHeight) / 2;
  }
  session.window = sdl.SDL_CreateWindow(options.title, x, y, width, height, SDL_WINDOW_SHOWN);
  if (session.window == nullptr) return false;
  if (options.icon != nullptr) SetIcon(sdl, session.window, *options.icon);
  // The window's own pixels, not a surface SDL backs with a renderer of its own (under Xvfb an
  // OpenGL one in software, far slower than the window system's shared memory).
  sdl.SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Measured under Xvfb, writing the changed rectangles into the window's surface and showing
  // only those took a tenth of a software renderer's present at scale 1 and less at scale 2.
  if (DirectSurface(session) != nullptr) return true;
  session.renderer = sdl.SDL_CreateRenderer(session.window, -1, SDL_RENDERER_SOFTWARE);
  if (session.renderer == nullptr) return false;
  session.texture =
      sdl.SDL_CreateTexture(session.renderer, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                            desktop.width(), desktop.height());
  return session.texture != nullptr;
}

// A packed RGB pixel as a word of the surface's format.
std::uint32_t SurfaceWord(Color c, const SDL_PixelFormat& f) {
  return static_cast<std::uint32_t>(c.r) << f.Rshift | static_cast<std::uint32_t>(c.g) << f.Gshift |
         static_cast<std::uint32_t>(c.b) << f.Bshift | f.Amask;
}

// Converts `count` packed RGB pixels to words of red in bits 16-23, green 8-15 and blue 0-7, the
// X window system's usual pixel: a pixel's three bytes read as a little-endian word (with the
// next pixel's first byte) and reversed are that word shifted by 8, one step a pixel instead of
// one a channel. The last pixel is read alone, as the next one may lie past the picture.
void ToRedGreenBlueWords(const Color* in, int count, std::uint32_t alpha, std::uint32_t* out,
                         int scale) {
  static_assert(std::endian::native == std::endian::little);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(in);
  for (int x = 0; x + 1 < count; ++x) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes + static_cast<std::ptrdiff_t>(x) * 3, sizeof word);
    word = __builtin_bswap32(word) >> 8 | alpha;
    for (int i = 0; i < scale; ++i) *out++ = word;
  }
  if (count > 0) {
    const Color last = in[count - 1];
    const std::uint32_t word = static_cast<std::uint32_t>(last.r) << 16 |
                               static_cast<std::uint32_t>(last.g) << 8 | last.b | alpha;
    for (int i = 0; i < scale; ++i) *out++ = word;
  }
}

// Writes rectangle `r` of the frame into a four-byte surface, each desktop pixel as a square of
// `scale` by `scale`.
void WriteScaled(const Bitmap& frame, const Rect& r, int scale, SDL_Surface& surface) {
  const SDL_PixelFormat& f = *surface.format;
  auto* first_row = static_cast<std::uint8_t*>(surface.pixels);
  const auto pitch = static_cast<std::size_t>(surface.pitch);
  const auto row_bytes = static_cast<std::size_t>(r.Width() * scale) * 4;
  const bool red_green_blue = f.Rshift == 16 && f.Gshift == 8 && f.Bshift == 0;
  for (int y = r.top; y < r.bottom; ++y) {
    const Color* in =
        frame.pixels().data() + static_cast<std::ptrdiff_t>(y) * frame.width() + r.left;
    std::uint8_t* out_row = first_row + static_cast<std::size_t>(y * scale) * pitch +
                            static_cast<std::size_t>(r.left * scale) * 4;
    auto* out = reinterpret_cast<std::uint32_t*>(out_row);
    if (red_green_blue) {
      ToRedGreenBlueWords(in, r.Width(), f.Amask, out, scale);
    } else {
      for (int x = 0; x < r.Width(); ++x) {
        const std::uint32_t word = SurfaceWord(in[x], f);
        for (int i = 0; i < scale; ++i) *out++ = word;
      }
    }
    for (int i = 1; i < scale; ++i)
      std::memcpy(out_row + pitch * static_cast<std::size_t>(i), out_row, row_bytes);
  }
}

// Shows the rectangles the desktop composed again; the rest of the window keeps its picture.
// Nothing is done when nothing changed.
void Present(SdlSession& session, const Bitmap& frame, const std::vector<Rect>& changes) {
  static_assert(sizeof(Color) == 3, "the frame's pixels are packed RGB bytes");
  if (changes.empty()) return;
  const SdlLibrary& sdl = session.sdl;
  if (session.renderer == nullptr) {
    SDL_Surface* surface = DirectSurface(session);
    if (surface == nullptr) return;
    const Rect shown{0, 0, surface->w / session.scale, surface->h / session.scale};
    std::vector<SDL_Rect> areas;
    for (const Rect& change : changes) {
      const Rect r = change.Intersect(frame.bounds()).Intersect(shown);
      if (r.IsEmpty()) continue;
      WriteScaled(frame, r, session.scale, *surface);
      areas.push_back(SDL_Rect{r.left * session.scale, r.top * session.scale,
                               r.Width() * session.scale, r.Height() * session.scale});
    }
    if (!areas.empty()) {
      sdl.SDL_UpdateWindowSurfaceRects(session.window, areas.data(),
                                       static_cast<int>(areas.size()));
    }
    return;
  }
  const int pitch = frame.width() * 3;
  for (const Rect& r : changes) {
    const SDL_Rect area{r.left, r.top, r.Width(), r.Height()};
    const Color* first =
        frame.pixels().data() + static_cast<std::ptrdiff_t>(r.top) * frame.width() + r.left;
    sdl.SDL_UpdateTexture(session.texture, &area, first, pitch);
  }
  sdl.SDL_RenderClear(session.renderer);
  sdl.SDL_RenderCopy(session.renderer, session.texture, nullptr, nullptr);
  sdl.SDL_RenderPresent(session.renderer);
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
    case SDLK_BACKSPACE:
      return Key::kBackspace;
    case SDLK_DELETE:
      return Key::kDelete;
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

// A letter or digit key: the desktop takes it as a typed character. Letters come lower case,
// which is all that menus' underlined letters and the screens' numbers need.
std::optional<char> CharacterOf(const SDL_KeyboardEvent& event) {
  const SDL_Keycode sym = event.keysym.sym;
  if ((event.keysym.mod & (KMOD_CTRL | KMOD_SHIFT)) != 0) return std::nullopt;
  if ((sym >= SDLK_a && sym <= SDLK_z) || (sym >= SDLK_0 && sym <= SDLK_9)) {
    return static_cast<char>(sym);
  }
  if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return static_cast<char>('1' + (sym - SDLK_KP_1));
  if (sym == SDLK_KP_0) return '0';
  return std::nullopt;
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
bool Dispatch(Desktop& desktop, const SdlLibrary& sdl, const SDL_Event& event, int scale) {
  auto at = [scale](int x, int y) { return Point{x / scale, y / scale}; };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_RIGHT) {
        desktop.RightMouseDown(at(event.button.x, event.button.y));
        return true;
      }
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
      if (const std::optional<char> c = CharacterOf(event.key)) {
        if ((event.key.keysym.mod & KMOD_ALT) != 0) {
          desktop.AltCharacter(*c);
        } else {
          desktop.Character(*c);
        }
        return true;
      }
      return false;
    case SDL_TEXTINPUT:
      // Alt and a letter is a command (AltCharacter above), never a letter typed in a field.
      if ((sdl.SDL_GetModState() & KMOD_ALT) != 0 && (sdl.SDL_GetModState() & KMOD_CTRL) == 0) {
        return false;
      }
      desktop.TypeText(event.text.text);
      return true;
    case SDL_MOUSEWHEEL:
      // Wheel rows go up for positive y; the desktop's go down.
      desktop.Wheel(at(event.wheel.mouseX, event.wheel.mouseY), -event.wheel.y);
      return true;
    case SDL_DROPFILE: {
      const std::string path = event.drop.file != nullptr ? event.drop.file : "";
      sdl.SDL_free(event.drop.file);
      if (!path.empty()) desktop.DropFile(path);
      return true;
    }
    case SDL_QUIT:
      // Closing the host window is closing the main window from its system menu.
      if (Window* main = desktop.main_window()) main->Close();
      return true;
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_EXPOSED &&
          event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) {
        return false;
      }
      // The window lost its picture, or has a new surface: it needs all of it again.
      desktop.ComposeAllNextTime();
      return true;
    default:
      return false;
  }
}

// The messages of second starts, from the bell's thread to the loop's.
class SecondStarts {
 public:
  void Add(const std::string& message) {
    const std::lock_guard<std::mutex> hold(mutex_);
    messages_.push_back(message);
  }
  std::vector<std::string> Take() {
    const std::lock_guard<std::mutex> hold(mutex_);
    return std::exchange(messages_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> messages_;
};

// A second start rings the bell; its thread hands the ring to the event loop as an event of
// our own, since only the loop's thread may touch the window.
std::unique_ptr<InstanceBell> ListenForSecondStarts(const SdlLibrary& sdl,
                                                    const SdlHostOptions& options,
                                                    Uint32 raise_event, SecondStarts& starts) {
  if (options.instance_folder.empty() || raise_event == static_cast<Uint32>(-1)) return nullptr;
  std::string error;
  std::unique_ptr<InstanceBell> bell = InstanceBell::Listen(
      options.instance_folder, options.instance_name,
      [&sdl, raise_event, &starts](const std::string& message) {
        if (!message.empty()) starts.Add(message);
        SDL_Event event{};
        event.type = raise_event;
        sdl.SDL_PushEvent(&event);
      },
      &error);
  if (bell == nullptr) {
    std::cerr << "a second start cannot bring this window to the front: " << error << "\n";
  }
  return bell;
}

// Out of the window manager's minimised state and the desktop's own, and in front.
void BringToFront(SdlSession& session, Desktop& desktop) {
  session.sdl.SDL_RestoreWindow(session.window);
  session.sdl.SDL_RaiseWindow(session.window);
  desktop.Restore();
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
  std::string error;
  const std::unique_ptr<SdlLibrary> sdl = SdlLibrary::Load(&error);
  if (sdl == nullptr) {
    std::cerr << "cannot start the display: " << error << "\n";
    return 1;
  }
  // Before SDL starts, so that SDL keeps it as the handler it puts back.
  const X11ErrorGuard x11_errors;
  if (sdl->SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::cerr << "cannot start the display: " << sdl->SDL_GetError() << "\n";
    return 1;
  }
  SdlSession session(*sdl);
  const SDL_Rect usable = UsableArea(*sdl);
  session.scale = std::max(1, options.scale);
  if (usable.w > 0) {
    const ScaleChoice choice =
        ChooseScale(options.scale, desktop.width(), desktop.height(), usable.w, usable.h);
    if (!choice.message.empty()) std::cerr << choice.message << "\n";
    session.scale = choice.scale;
  }
  if (!Open(session, desktop, options, usable)) {
    std::cerr << "cannot open a window: " << sdl->SDL_GetError() << "\n";
    return 1;
  }
  // Declared after the session, so that its thread has stopped before SDL quits; listening
  // before the first picture, so that a second start that sees the window finds the bell.
  const Uint32 raise_event = sdl->SDL_RegisterEvents(1);
  SecondStarts second_starts;
  const std::unique_ptr<InstanceBell> bell =
      ListenForSecondStarts(*sdl, options, raise_event, second_starts);
  // Declared after the session too: work still running ends before SDL quits.
  SdlBackgroundWork background(*sdl, sdl->SDL_RegisterEvents(1));
  desktop.set_background_work(&background);
  const std::unique_ptr<Desktop, void (*)(Desktop*)> work_handed_back(
      &desktop, [](Desktop* shown) { shown->set_background_work(nullptr); });
  desktop.Update();
  // The window is new: it needs the whole picture once.
  desktop.ComposeAllNextTime();
  Present(session, desktop.Compose(), desktop.composed_changes());
  SDL_Event event;
  AltAlone alt;
  while (!desktop.quit()) {
    if (sdl->SDL_WaitEvent(&event) == 0) {
      std::cerr << "lost the display: " << sdl->SDL_GetError() << "\n";
      return 1;
    }
    if (bell != nullptr && event.type == raise_event) {
      BringToFront(session, desktop);
      for (const std::string& message : second_starts.Take()) {
        if (options.on_second_start) options.on_second_start(message);
      }
    } else if (event.type == background.event_type()) {
      SdlBackgroundWork::RunStep(event);
    } else if (alt.Released(event)) {
      desktop.KeyDown(Key::kAlt);
    } else if (!Dispatch(desktop, session.sdl, event, session.scale)) {
      continue;
    }
    desktop.Update();
    if (!desktop.quit()) Present(session, desktop.Compose(), desktop.composed_changes());
  }
  return 0;
}

}  // namespace platform
