// The browser's way into the program: the functions the page calls. Everything else is plain
// C++ that the native tests drive.
//
// The page mounts the data folder from the browser's storage before it starts the program, and
// the build links with Asyncify, under which fsync() on that folder waits until the browser's
// storage holds its files: a save flushes the new file and its folder before it reports done,
// so it is reported only once the browser has it.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/draw_store.h"
#include "program/web_program.h"

namespace {

constexpr char kStorePath[] = "/data/keldo-analyzer/draws.img";
constexpr char kScratchFolder[] = "/loaded";

// The page runs one program; it lives until the page goes away.
std::unique_ptr<program::WebProgram>& Program() {
  static std::unique_ptr<program::WebProgram> program;
  return program;
}

std::vector<std::uint8_t>& StoreBytes() {
  static std::vector<std::uint8_t> bytes;
  return bytes;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void keldo_start(int has_seed, unsigned seed) {
  Program() = std::make_unique<program::WebProgram>(program::WebProgramOptions{
      .seed = has_seed != 0 ? std::optional<unsigned>(seed) : std::nullopt,
      .store_path = kStorePath,
      .scratch_folder = kScratchFolder});
}

EMSCRIPTEN_KEEPALIVE int keldo_width() { return Program()->host().desktop().width(); }
EMSCRIPTEN_KEEPALIVE int keldo_height() { return Program()->host().desktop().height(); }
EMSCRIPTEN_KEEPALIVE int keldo_quit() { return Program()->host().desktop().quit() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void keldo_mouse_down(int x, int y, int button) {
  Program()->host().MouseDown(platform::Point{x, y}, button);
}
EMSCRIPTEN_KEEPALIVE void keldo_mouse_up(int x, int y, int button) {
  Program()->host().MouseUp(platform::Point{x, y}, button);
}
EMSCRIPTEN_KEEPALIVE void keldo_mouse_move(int x, int y, int buttons) {
  Program()->host().MouseMove(platform::Point{x, y}, buttons);
}
EMSCRIPTEN_KEEPALIVE int keldo_key_down(const char* key, int alt, int shift) {
  return Program()->host().KeyDown(key, alt != 0, shift != 0) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void keldo_key_up(const char* key) { Program()->host().KeyUp(key); }

// The composed desktop, RGBA, keldo_width() * keldo_height() * 4 bytes.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* keldo_frame() { return Program()->host().Frame().data(); }
// Where the last keldo_frame() changed the picture: left, top, width and height for `which`
// 0..3; a width of 0 when nothing changed.
EMSCRIPTEN_KEEPALIVE int keldo_frame_changed(int which) {
  const platform::Rect& r = Program()->host().frame_changed();
  const int parts[4] = {r.left, r.top, r.Width(), r.Height()};
  return which >= 0 && which < 4 ? parts[which] : 0;
}

// The store file for download: keldo_store_file() fills it, keldo_store_file_size() says how
// long it is.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* keldo_store_file() {
  StoreBytes() = Program()->StoreFileBytes();
  return StoreBytes().data();
}
EMSCRIPTEN_KEEPALIVE int keldo_store_file_size() { return static_cast<int>(StoreBytes().size()); }

// The page hands over at most this many bytes of a picked file: one more than any store, so that
// a far larger file is refused as too large without ever being read whole.
EMSCRIPTEN_KEEPALIVE int keldo_store_file_read_limit() {
  return static_cast<int>(data::DrawStore::kMaxImageBytes + 1);
}

EMSCRIPTEN_KEEPALIVE int keldo_load_store_file(const char* name, const std::uint8_t* bytes,
                                               int size) {
  return Program()->LoadStoreFile(name, std::span(bytes, static_cast<std::size_t>(size))) ? 1 : 0;
}

}  // extern "C"
