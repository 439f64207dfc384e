/*
 * Owns what the windows share during a run: the state, the draws, the settings and the hooks
 * handed in as options. Start must run first, since it loads the settings and the store before
 * making the main window. Later changes to the draws go through the store keeper, which hands back
 * a whole new store, and store_ is replaced only when the result calls for it. An optional hook
 * that was not supplied turns its feature off.
 */
#include "app/application.h"

#include <iostream>
#include <sstream>
#include <utility>

#include "app/main_window.h"
#include "app/message_box.h"
#include "app/screen_window.h"
#include "data/settings_file.h"
#include "platform/text/json_string.h"
#include "resources/command_ids.h"

namespace app {

// Each option is moved into its member, so the options are spent afterwards. The store stays
// default-built until Start loads it. The desktop is held by reference and must outlive this
// object.
Application::Application(platform::Desktop& desktop, ScreenTable screens,
                         ApplicationOptions options)
    : desktop_(desktop),
      screens_(std::move(screens)),
      system_commands_(std::move(options.system_commands)),
      dropped_file_(std::move(options.dropped_file)),
      number_card_(std::move(options.number_card)),
      store_warning_words_(std::move(options.store_warning_words)),
      draws_changed_note_(std::move(options.draws_changed_note)),
      random_(std::make_unique<model::TimeSeededRandom>(options.seed)),
      keeper_(std::move(options.store_path), options.store_read_faults),
      settings_path_(std::move(options.settings_path)) {}

Application::~Application() = default;

void Application::Start() {
  if (settings_path_) {
    std::string settings_warning;
    // Settings are read before the main window is created, so chance_bands already has its kept
    // value by then. With no window to own a message box yet, a problem goes to the error stream.
    state_.chance_bands = data::LoadSettings(*settings_path_, &settings_warning).chance_bands;
    if (!settings_warning.empty()) std::cerr << "keldo-analyzer: " << settings_warning << "\n";
  }
  store_ = keeper_.LoadAtStart(&start_warning_);
  // Only a real warning is reworded; an empty one means a sound store and must stay empty, because
  // the message box below depends on it.
  if (!start_warning_.empty() && store_warning_words_) {
    start_warning_ = store_warning_words_(start_warning_);
  }
  platform::Window& main = desktop_.MakeWindow(MainWindow::Create(*this));
  main.set_caption(MainCaptionOf(store_.game()));
  if (!start_warning_.empty()) ShowMessageBox(desktop_, main, "Stored Draws", start_warning_);
}

void Application::ReloadStore(std::string* warning) {
  store_ = keeper_.LoadAtStart(warning);
  // Another game's screens have other axes.
  backgrounds_.clear();
  store_.BuildRecentWindow();
  if (platform::Window* main = desktop_.main_window()) {
    main->set_caption(MainCaptionOf(store_.game()));
  }
  UpdateSystemMenu();
}

// Replacing the keeper moves later saves and deletions to the new file as well, not just the
// reading.
void Application::ShowStore(std::filesystem::path path, std::string* warning) {
  keeper_ = StoreKeeper(std::move(path));
  ReloadStore(warning);
}

void Application::UpdateSystemMenu() {
  platform::Window* main = desktop_.main_window();
  if (main == nullptr || main->system_menu() == nullptr) return;
  // The items are left as they are while another screen is in front.
  if (state_.screen_state != kMainScreen) return;
  for (const SystemCommand& command : system_commands_) {
    // A command without an availability test is always enabled.
    main->system_menu()->EnableItem(command.id, !command.available || command.available(*this));
  }
}

// The search ends at the first command with this id, so a duplicate later in the list would never
// run.
bool Application::RunSystemCommand(int id) {
  for (const SystemCommand& command : system_commands_) {
    if (command.id != id) continue;
    command.run(*this);
    return true;
  }
  return false;
}

void Application::ShowNumberCard(int number) {
  if (number_card_) number_card_(*this, number);
}

bool Application::DropFile(const std::filesystem::path& path) {
  if (!dropped_file_) return false;
  platform::Window* main = desktop_.main_window();
  if (state_.screen_state != kMainScreen) {
    // An import under an open screen would change the draws it shows.
    if (main != nullptr) {
      ShowMessageBox(desktop_, *main, "Import Draws",
                     "Go back to the main window first, then drop " + path.filename().string() +
                         " on it again to import it.");
    }
    // A refused drop still counts as handled; false is kept for a program that takes no files at
    // all.
    return true;
  }
  dropped_file_(*this, path);
  return true;
}

void Application::ToggleChanceBands() {
  state_.chance_bands = !state_.chance_bands;
  platform::Window* main = desktop_.main_window();
  if (main != nullptr && main->system_menu() != nullptr) {
    main->system_menu()->CheckItem(resources::kChanceBandsCommand, state_.chance_bands);
  }
  // The window with the focus need not be a screen, so the cast may give null. A screen that does
  // not chart counts has no bands to repaint.
  if (auto* screen = dynamic_cast<ScreenWindow*>(desktop_.focus_window());
      screen != nullptr && screens_.ChartsCounts(state_.screen_state)) {
    screen->InvalidateChartArea();
  }
  std::string error;
  // The save below is attempted even without an owner window; the owner decides only whether a
  // failure can be shown. A failed save does not undo the switch, which holds for the rest of the
  // run.
  platform::Window* owner = desktop_.focus_window() != nullptr ? desktop_.focus_window() : main;
  if (settings_path_ &&
      !data::SaveSettings(*settings_path_, data::Settings{.chance_bands = state_.chance_bands},
                          &error) &&
      owner != nullptr) {
    ShowMessageBox(desktop_, *owner, "Chance Bands",
                   "The chance bands are " + std::string(state_.chance_bands ? "on" : "off") +
                       " for now, but the next start will not remember it:\n\n" + error);
  }
}

void Application::SendInternalCommand(int id) { desktop_.SendCommand(id); }

EntrySaveResult Application::StoreEnteredDraw(int record, int new_day, const data::Draw& draw,
                                              std::string* error, const data::Bonus& bonus) {
  // The keeper returns its outcome and a store in `save`; store_ changes only in the cases below
  // that move that store in.
  StoreKeeper::EntrySave save = keeper_.SaveEntry(store_, record, new_day, draw, bonus);
  switch (save.result) {
    case StoreKeeper::EntrySave::Result::kSaved: {
      // The draw is saved, so the screen must not offer to save it a second time, but the user
      // hears of a risk, and of what the player's tickets did in the draw.
      data::DrawStore before = std::exchange(store_, std::move(save.store));
      // The new store is already in place and the old one is in `before`, so the note can be
      // worked out from both. The keeper's message goes into this box and `error` is left
      // untouched.
      TellDrawsChanged(kSaveEntryCaption, before, std::move(save.message));
      return EntrySaveResult::kSaved;
    }
    case StoreKeeper::EntrySave::Result::kHistoryChanged:
      // The draws are replaced although the entry was not saved, so a record number chosen before
      // the call may now mean another draw.
      store_ = std::move(save.store);
      *error = std::move(save.message);
      return EntrySaveResult::kHistoryChanged;
    case StoreKeeper::EntrySave::Result::kNotSaved:
      // Leaves store_ alone and falls to the shared failure return below the switch.
      break;
  }
  *error = std::move(save.message);
  return EntrySaveResult::kNotSaved;
}

bool Application::DeleteStoredDraw(int day, std::string* message) {
  StoreKeeper::EntrySave deleted = keeper_.DeleteDraw(store_, day);
  *message = std::move(deleted.message);
  // Any result other than kSaved counts as nothing deleted: the returned store is dropped and the
  // reason is already in `message`.
  if (deleted.result != StoreKeeper::EntrySave::Result::kSaved) return false;
  data::DrawStore before = std::exchange(store_, std::move(deleted.store));
  // The text passed is empty because the caller gets the outcome through `message`; a box appears
  // here only if the note has something to say.
  TellDrawsChanged(kDeleteDrawCaption, before, {});
  return true;
}

void Application::TellDrawsChanged(const char* caption, const data::DrawStore& before,
                                   std::string message) {
  if (draws_changed_note_) {
    if (const std::optional<std::string> note = draws_changed_note_(*this, before)) {
      // The blank line goes only between two texts: "A" with note "B" gives "A", a blank line and
      // "B", while an empty message gives just "B".
      message += (message.empty() ? "" : "\n\n") + *note;
    }
  }
  // The main window owns the message, since the screen that changed the draws may close now.
  platform::Window* main = desktop_.main_window();
  if (!message.empty() && main != nullptr) ShowMessageBox(desktop_, *main, caption, message);
}

// Returns members without the enclosing braces, so the caller can put them into a larger object.
std::string Application::StateJsonFields() const {
  std::ostringstream out;
  const DateSelectionState& s = state_.selection;
  out << "\"screen_state\":" << state_.screen_state << ",\"tested_number\":" << state_.tested_number
      << ",\"period\":" << state_.period << ",\"random_set\":[";
  for (std::size_t i = 0; i < state_.random_set.size(); ++i) {
    // The cast is needed because a uint8_t is streamed as a character: 65 would come out as the
    // letter A and break the JSON.
    out << (i ? "," : "") << static_cast<int>(state_.random_set[i]);
  }
  out << "],\"random_count\":" << state_.random_count << ",\"total_draws\":" << store_.total_draws()
      << ",\"selected_draw\":" << s.selected_draw << ",\"selected_record\":" << s.selected_record
      << ",\"draw_limit\":" << s.draw_limit << ",\"new_draw_offset\":" << s.new_draw_offset
      << ",\"new_draw_day\":" << s.new_draw_day
      << ",\"selected_date_text\":" << platform::JsonString(s.selected_date_text)
      << ",\"selected_count_text\":" << platform::JsonString(s.selected_count_text)
      << ",\"click_y\":" << state_.click_y
      << ",\"conjunction_click_x\":" << state_.conjunction_click_x
      << ",\"chance_bands\":" << (state_.chance_bands ? "true" : "false")
      << ",\"game\":" << platform::JsonString(store_.game().name);
  return out.str();
}

}  // namespace app
