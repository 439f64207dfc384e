#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace platform {

// Every SDL function the real window calls.
#define KELDO_SDL_FUNCTIONS(X)          \
  X(SDL_Init)                           \
  X(SDL_SetHint)                        \
  X(SDL_Quit)                           \
  X(SDL_GetError)                       \
  X(SDL_GetDisplayUsableBounds)         \
  X(SDL_GetDesktopDisplayMode)          \
  X(SDL_CreateWindow)                   \
  X(SDL_DestroyWindow)                  \
  X(SDL_SetWindowIcon)                  \
  X(SDL_CreateRGBSurfaceWithFormatFrom) \
  X(SDL_FreeSurface)                    \
  X(SDL_CreateRenderer)                 \
  X(SDL_DestroyRenderer)                \
  X(SDL_CreateTexture)                  \
  X(SDL_DestroyTexture)                 \
  X(SDL_UpdateTexture)                  \
  X(SDL_RenderClear)                    \
  X(SDL_RenderCopy)                     \
  X(SDL_RenderPresent)                  \
  X(SDL_GetWindowSurface)               \
  X(SDL_UpdateWindowSurfaceRects)       \
  X(SDL_WaitEvent)                      \
  X(SDL_RegisterEvents)                 \
  X(SDL_PushEvent)                      \
  X(SDL_RaiseWindow)                    \
  X(SDL_RestoreWindow)                  \
  X(SDL_GetModState)                    \
  X(SDL_free)

// The SDL library, loaded only when a window is to be opened: a run without a window (a script,
// a subcommand) then never maps SDL and the dozens of libraries it needs, which were most of its
// start-up time. The package depends on SDL explicitly, since nothing links it.
class SdlLibrary {
 public:
  // Loads the library and finds every function; null, with the reason in `error`, when it
  // cannot.
  static std::unique_ptr<SdlLibrary> Load(std::string* error);
  ~SdlLibrary();
  SdlLibrary(const SdlLibrary&) = delete;
  SdlLibrary& operator=(const SdlLibrary&) = delete;

// A member is named after its function, which no parentheses can wrap.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define KELDO_SDL_POINTER(name) decltype(&::name) name = nullptr;
  KELDO_SDL_FUNCTIONS(KELDO_SDL_POINTER)
#undef KELDO_SDL_POINTER

 private:
  SdlLibrary() = default;
  void* handle_ = nullptr;
};

}  // namespace platform
