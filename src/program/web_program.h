#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "exchange/import_preview.h"
#include "platform/host/web_host.h"
#include "program/actions/action_table.h"
#include "program/check_numbers_form.h"
#include "program/game_choice.h"
#include "program/my_tickets_view.h"
#include "program/started_program.h"

namespace program {

struct WebProgramOptions {
  std::optional<unsigned> seed;
  // The store file, in the folder the page keeps in the browser's storage.
  std::filesystem::path store_path;
  // A folder outside that storage for a file the user loads while it is checked.
  std::filesystem::path scratch_folder;
};

// The whole program as the web page runs it: started as every host starts it, driven through
// the web host, plus the page's own ways in and out of the store file.
class WebProgram {
 public:
  explicit WebProgram(WebProgramOptions options);

  platform::WebHost& host() { return *host_; }
  StartedProgram& started() { return *started_; }

  // The store file as the page offers it for download: the saved file, or the draws in use
  // in the same layout when nothing was saved yet.
  std::vector<std::uint8_t> StoreFileBytes() const;

  // A store file the user picked in the page, under its own name. It is checked exactly as the
  // saved file is at start; a damaged one is refused in the program's message box with the same
  // message and nothing changes. A sound one becomes the saved store, and the program starts
  // again on it. Returns whether the file was taken.
  bool LoadStoreFile(const std::string& name, std::span<const std::uint8_t> bytes);

  // What the draws in use are, for the page's question before they are replaced:
  // "421 draws, up to Sunday December 29, 1996".
  std::string StoreSummary() const;
  // The span of the draws in use, for the page's header: "8,360 draws, Sunday November 5, 1995
  // to Tuesday January 5, 2027".
  std::string HistorySpan() const;
  // What the program's box said of a damaged or unreadable store at its last start, in the
  // page's words; empty when the store was sound.
  const std::string& StartWarning() { return started_->application().start_warning(); }
  // Whether the page's store file exists; the built-in history is in use when it does not.
  bool HasStoreFile() const;
  // A store file the user picked, checked but not taken: its number of draws, or nothing with
  // the page's message ("a.txt is not a store file of this program") in `problem`.
  std::optional<int> ExamineStoreFile(const std::string& name, std::span<const std::uint8_t> bytes,
                                      std::string* problem);
  // Puts back the store file as it was before the page replaced it, byte for byte; with no
  // bytes, removes it, so that the built-in history is in use again. The program starts again.
  bool RestoreStoreFile(std::optional<std::span<const std::uint8_t>> bytes);
  // What the player's tickets did in the draws the last restore changed, as an undo of an import
  // says it; empty when no ticket plays them.
  const std::string& RestoreNote() const { return restore_note_; }

  // The import of a CSV file the user picked, as `import` does it: a dry run that writes
  // nothing, or the import itself, after which the program starts again on the new store. Its
  // words name the file by the user's name for it and the store as the one in this browser.
  // `differing` settles the days the file gives other numbers for, as the user chose it; a dry
  // run with kAsk counts them for the page's question.
  // `choices` are the preview's; a real import with some keeps them for the next file with the
  // same column names.
  actions::Outcome ImportCsv(const std::string& name, std::span<const std::uint8_t> bytes,
                             bool dry_run,
                             exchange::DifferingDays differing = exchange::DifferingDays::kRefuse,
                             const exchange::LayoutChoices& choices = {});
  // The import's preview of a CSV file with the user's `choices`, as the window shows it: with
  // `toggled` a column (from 0) taken in or out of the draw's numbers first, and on the first
  // look (`first`) the choices kept for files of the same column names. `choices` comes back as
  // the preview used them.
  exchange::ImportPreview PreviewCsv(const std::string& name, std::span<const std::uint8_t> bytes,
                                     exchange::LayoutChoices* choices, int toggled, bool first);
  // The draws in use as `export` writes them.
  std::string ExportCsv() const;
  // The chance report's page, as `report --html` writes it.
  std::string ChanceReportHtml() const;
  // The page `check --html` writes for the tickets, stake and span of the page's Check Numbers,
  // priced by the game's pay table kept beside the store; when a value is not good, nothing,
  // with `problem` saying why.
  std::optional<std::string> CheckNumbersHtml(const CheckNumbersForm& form,
                                              std::string* problem) const;
  // The line on the kept pay table, as the window's Check Numbers says it.
  std::string PayTableLine() const;
  // The pay table file the user picked, kept as the game's, as Pay Table... in the window does.
  actions::Outcome KeepPayTable(const std::string& name, std::span<const std::uint8_t> bytes);
  // My Tickets on the page: what the window's dialog lists, a change of the ledger through the
  // tickets action (a ticket added or removed), the page of `tickets --html`, and what a new
  // ticket starts with (the next draw's day, the Random Generator's last set).
  LedgerView TicketsView() const;
  actions::Outcome ChangeTickets(const actions::TicketsRequest& request);
  actions::Outcome TicketsPage() const;
  std::string NextDrawDayText() const;
  std::vector<int> LastRandomNumbers() const;
  // The page `card N --html` writes for the number the page's control was given ("19"); when it
  // names none of the game's numbers, nothing, with `problem` saying why.
  std::optional<std::string> NumberCardHtml(const std::string& number, std::string* problem) const;
  // The card's page that Show Page of the card dialog on the canvas asked for since the last
  // call, for the page to open in a new tab; empty when none was.
  std::string TakeShownCardPage() { return std::exchange(shown_card_page_, {}); }

  // The games kept in the page's data folder, the built-in one first, as Game... lists them, and
  // the index of the one shown.
  std::vector<GameLine> Games() const;
  int ShownGame(const std::vector<GameLine>& games) const;
  // Shows the game `name`, chosen as the window's Game... chooses: the line that says what its
  // history holds, or nothing with why not in `problem`.
  std::optional<std::string> ChooseGame(const std::string& name, std::string* problem);

 private:
  void Start();
  actions::StorePlace Place() const;
  void Refuse(const std::string& message);
  // The picked file, written to the scratch folder under its own plain name; empty on failure,
  // with the reason shown.
  std::filesystem::path TakeIn(const std::string& name, std::span<const std::uint8_t> bytes);

  WebProgramOptions options_;
  // The store of the game shown: the built-in game's, options_.store_path, until Game chooses
  // another beside it.
  std::filesystem::path store_path_;
  std::unique_ptr<StartedProgram> started_;
  std::unique_ptr<platform::WebHost> host_;
  std::string shown_card_page_;
  std::string restore_note_;
};

}  // namespace program
