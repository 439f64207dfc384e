#include "program/web_program.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "app/message_box.h"
#include "data/store_file.h"
#include "data/store_file_writer.h"

namespace program {
namespace {

constexpr char kStoreCaption[] = "Stored Draws";

// Keeps only the last part of a name the page passes on, so that it cannot point elsewhere.
std::string PlainFileName(const std::string& name) {
  std::string plain = std::filesystem::path(name).filename().string();
  if (plain.empty() || plain == "." || plain == "..") plain = "draws.img";
  return plain;
}

bool WriteWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                    std::string* error) {
  std::error_code code;
  std::filesystem::create_directories(path.parent_path(), code);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    *error = "Could not take the file " + path.filename().string() + " in: " + path.string() +
             " could not be written.";
    return false;
  }
  return true;
}

}  // namespace

WebProgram::WebProgram(WebProgramOptions options) : options_(std::move(options)) { Start(); }

void WebProgram::Start() {
  host_.reset();
  started_.reset();
  started_ = std::make_unique<StartedProgram>(
      StartOptions{.seed = options_.seed, .store_path = options_.store_path});
  host_ = std::make_unique<platform::WebHost>(started_->desktop());
}

std::vector<std::uint8_t> WebProgram::StoreFileBytes() const {
  std::ifstream in(options_.store_path, std::ios::binary);
  if (in) {
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>());
  }
  return started_->application().store().ToImage();
}

void WebProgram::Refuse(const std::string& message) {
  platform::Desktop& desktop = started_->desktop();
  platform::Window* owner = desktop.focus_window();
  if (owner == nullptr) owner = desktop.main_window();
  if (owner == nullptr) return;
  app::ShowMessageBox(desktop, *owner, kStoreCaption, message);
  desktop.Update();
}

bool WebProgram::LoadStoreFile(const std::string& name, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path incoming = options_.scratch_folder / PlainFileName(name);
  std::string error;
  if (!WriteWholeFile(incoming, bytes, &error)) {
    Refuse(error);
    return false;
  }
  data::LoadOutcome outcome = data::LoadStoreFile(incoming);
  std::error_code code;
  std::filesystem::remove(incoming, code);
  if (outcome.kind != data::LoadOutcome::Kind::kLoaded) {
    if (outcome.kind == data::LoadOutcome::Kind::kAbsent) {
      outcome.message = "The file " + incoming.filename().string() + " could not be read.";
    }
    Refuse(outcome.message + "\n\nNothing was changed: the program goes on with its draws.");
    return false;
  }
  if (!data::SaveStoreFile(options_.store_path, *outcome.store, &error)) {
    Refuse(error);
    return false;
  }
  Start();
  return true;
}

}  // namespace program
