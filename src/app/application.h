#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/analyzer_state.h"
#include "app/draw/static_layer.h"
#include "app/screen_table.h"
#include "app/store_keeper.h"
#include "app/system_command.h"
#include "data/draw_store.h"
#include "data/store_file.h"
#include "model/random_set.h"
#include "platform/ui/desktop.h"

namespace app {

class MainWindow;

struct ApplicationOptions {
  // Fixes the random generator's seed, for reproducible scripts and tests.
  std::optional<unsigned> seed;
  // The saved store; with none, the shipped history is used and nothing is written.
  std::optional<std::filesystem::path> store_path;
  // Makes reading the store file fail, for tests of passing system errors.
  data::ReadFaults store_read_faults = {};
  // The program's own commands, in the main window's system menu above Close.
  SystemCommands system_commands = {};
  DroppedFileHandler dropped_file = {};
  // Shows a number's card; with none, the screens open no card.
  NumberCardHandler number_card = {};
  // With none, the store's warning at start is shown as the store keeper words it.
  StoreWarningWords store_warning_words = {};
  // What a draw entered or deleted on the screens adds to its word; with none, nothing.
  DrawsChangedNote draws_changed_note = {};
  // The file that keeps the user's settings between starts; with none, they start at their
  // defaults and are not kept.
  std::optional<std::filesystem::path> settings_path = {};
};

// The captions of the boxes that tell of an entered or a deleted draw.
inline constexpr const char* kSaveEntryCaption = "Save New Data";
inline constexpr const char* kDeleteDrawCaption = "Delete Draw";

enum class EntrySaveResult {
  kSaved,
  kNotSaved,       // store and file unchanged
  kHistoryChanged  // another copy saved first; the store now is the one reloaded from the file
};

// The application object: the shared state, the draw store, the random generator and the
// registry of screens, reached by every window. Tests build a fresh one per case.
class Application {
 public:
  Application(platform::Desktop& desktop, ScreenTable screens, ApplicationOptions options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Loads the store, constructs the main window and makes it, then reports a damaged store
  // file in a message box.
  void Start();
  // What that box said, in the door's words; empty when the store was sound.
  const std::string& start_warning() const { return start_warning_; }

  platform::Desktop& desktop() { return desktop_; }
  AnalyzerState& state() { return state_; }
  const AnalyzerState& state() const { return state_; }
  data::DrawStore& store() { return store_; }
  const data::DrawStore& store() const { return store_; }
  model::RandomSource& random() { return *random_; }
  // The saved store's file; none when the run never writes one.
  const std::optional<std::filesystem::path>& store_path() const { return keeper_.path(); }
  const ScreenTable& screens() const { return screens_; }
  const SystemCommands& system_commands() const { return system_commands_; }
  // Runs the system command with this id; false when there is none.
  bool RunSystemCommand(int id);
  // Grays the main window's system items that have nothing to do now (SystemCommand::available)
  // and enables the others, while the main screen is in front.
  void UpdateSystemMenu();
  // A file dropped on the main window; false when the program takes none.
  bool DropFile(const std::filesystem::path& path);
  // Opens the card of `number` (1..70), when the program shows cards.
  void ShowNumberCard(int number);

  // Switches the chance band over the charts of counts on or off, keeps the choice in the
  // settings file (a message box says so when it cannot), checks the system menu's item and
  // repaints the chart in front.
  void ToggleChanceBands();

  // Sends an internal command to the screen in front; it has been handled when this returns.
  void SendInternalCommand(int id);

  // Stores an entered draw (record 1..182 replaces, 183 adds) and saves the store file. When it
  // is not saved, `error` says why: the store in memory and the file on disk are unchanged, or,
  // when another copy saved first and the entry no longer fits, the store is the one reloaded
  // from the file.
  EntrySaveResult StoreEnteredDraw(int record, int new_day, const data::Draw& draw,
                                   std::string* error, const data::Bonus& bonus = {});

  // Deletes the draw on `day` and saves the store file, keeping the store before aside. False
  // with why in `message` when nothing was deleted; true with what was done in it.
  bool DeleteStoredDraw(int day, std::string* message);

  // Reads the store file again after something else wrote it (an import): the screens show its
  // draws from now on. A problem with the file comes back in `warning`, as at start.
  void ReloadStore(std::string* warning);
  // Shows the history of another store file from now on (another game's): reads it as at start,
  // and the main window's caption names its game. `warning` as for ReloadStore.
  void ShowStore(std::filesystem::path path, std::string* warning);

  // The shared state as JSON object members, for a script's `state`.
  std::string StateJsonFields() const;

  // The unchanging background of `screen`, kept from one opening of the screen to the next.
  StaticLayer& KeptBackground(ScreenState screen) { return backgrounds_[screen]; }

 private:
  // Shows `message` with the note on the player's tickets after it, when either says anything.
  void TellDrawsChanged(const char* caption, const data::DrawStore& before, std::string message);

  platform::Desktop& desktop_;
  ScreenTable screens_;
  SystemCommands system_commands_;
  DroppedFileHandler dropped_file_;
  NumberCardHandler number_card_;
  StoreWarningWords store_warning_words_;
  std::string start_warning_;
  DrawsChangedNote draws_changed_note_;
  AnalyzerState state_;
  data::DrawStore store_;
  std::unique_ptr<model::RandomSource> random_;
  StoreKeeper keeper_;
  std::optional<std::filesystem::path> settings_path_;
  std::map<ScreenState, StaticLayer> backgrounds_;
};

}  // namespace app
