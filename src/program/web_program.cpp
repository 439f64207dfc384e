/*
 * Runs the program inside a web page: it keeps a StartedProgram with its WebHost, and gives the
 * page's controls their work on the store file. Files from the page come as bytes; those that must
 * be read from a path go through a scratch copy that is removed afterwards. Whatever replaces the
 * store's content writes the file first and then calls Start, which builds the program anew from
 * that file. Reports, tickets and exports run as actions on Place(), the file together with the
 * store in memory. Messages that name paths are reworded, as the user knows no folders here.
 */
#include "program/web_program.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "app/message_box.h"
#include "card/store_card.h"
#include "check/text_fields.h"
#include "check/ticket.h"
#include "data/atomic_file.h"
#include "data/calendar.h"
#include "data/iso_date.h"
#include "data/store_file.h"
#include "data/store_file_writer.h"
#include "data/user_file.h"
#include "exchange/remembered_choices.h"
#include "pages/chance_words.h"
#include "program/number_card_window.h"
#include "tickets/store_ledger.h"

namespace program {
namespace {

constexpr char kStoreCaption[] = "Stored Draws";

// Keeps only the last part of a name the page passes on, so that it cannot point elsewhere.
std::string PlainFileName(const std::string& name) {
  // "../other/my.img" becomes "my.img"; a name ending in a slash has no last part and gets the
  // fallback name, as do the two dot names, which would stand for folders.
  std::string plain = std::filesystem::path(name).filename().string();
  if (plain.empty() || plain == "." || plain == "..") plain = "draws.img";
  return plain;
}

bool WriteWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                    std::string* error) {
  std::error_code code;
  // A failure here is not looked at by itself: the file then cannot be opened, and the one check
  // after closing reports it.
  std::filesystem::create_directories(path.parent_path(), code);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Closing comes before the check because it writes out what is still buffered; a full disk may
  // show up only then.
  out.close();
  if (!out) {
    *error = "Could not take the file " + path.filename().string() + " in: " + path.string() +
             " could not be written.";
    return false;
  }
  return true;
}

// The import's words for a store in the browser's storage: its path there means nothing to the
// user, and the page's Undo takes the place of the copy kept before the import.
std::vector<std::string> InBrowserWords(const std::vector<std::string>& lines,
                                        const std::filesystem::path& store) {
  // Works on whole lines and at their start only, so a path in the middle of a line stays for
  // UnderOwnName to replace.
  std::vector<std::string> words;
  const std::string named = "The store " + store.string() + " ";
  for (std::string line : lines) {
    if (line.starts_with("The store before the import is kept as ")) continue;
    if (line.starts_with(named)) line = "The store in this browser " + line.substr(named.size());
    words.push_back(std::move(line));
  }
  return words;
}

// Every mention of the scratch copy's path in `text` becomes the name the user knows it by.
std::string UnderOwnName(std::string text, const std::filesystem::path& copy,
                         const std::string& name) {
  // The search goes on behind the name just put in, so a name that itself contains the path is not
  // replaced again and the loop comes to an end.
  const std::string path = copy.string();
  for (std::size_t at = text.find(path); at != std::string::npos;
       at = text.find(path, at + name.size())) {
    text.replace(at, path.size(), name);
  }
  return text;
}

// The warning about the store at start in the page's words: the browser's folders mean nothing
// to its user, who can neither restore a file kept aside there nor start the program again but
// by reloading the page.
std::string InBrowserWarning(const std::string& warning, const std::filesystem::path& store) {
  // The first paragraph says what happened and is kept; the advice after the blank line is
  // replaced. With no blank line, `end` is npos and the whole warning is taken.
  const std::size_t end = warning.find("\n\n");
  std::string what = warning.substr(0, end);
  const std::string named = "The saved draws in " + store.string() + " ";
  // The tests below look for the reworded beginning, so this has to come first: "The saved draws
  // in PATH are damaged: ..." turns into "The draws saved in this browser are damaged: ...".
  if (what.starts_with(named))
    what = "The draws saved in this browser " + what.substr(named.size());
  if (what.starts_with("The draws saved in this browser are damaged: ")) {
    return what +
           "\n\nThe program goes on with the draws it was shipped with. The damaged draws are "
           "kept aside in this browser, where nothing writes over them, and the draws you save, "
           "import or load from now on take their place. If you have a copy of your store file, "
           "\"Load a store file...\" takes it back.";
  }
  if (what.starts_with("The draws saved in this browser cannot be read: ")) {
    return what +
           "\n\nThe program goes on with the draws it was shipped with and saves nothing, so that "
           "the draws saved in this browser are never written over. Reload the page to try "
           "again.";
  }
  // Any other warning keeps its own text in full, with just the path replaced.
  return UnderOwnName(warning, store, "the store in this browser");
}

std::string NotAStoreFile(const std::string& name) {
  return name + " is not a store file of this program";
}

}  // namespace

// `store_path_` is read from the member `options_`, as the parameter has been moved from by then;
// this needs `options_` to be declared before it.
WebProgram::WebProgram(WebProgramOptions options)
    : options_(std::move(options)), store_path_(options_.store_path) {
  Start();
}

// Also the way to restart after the store file has changed. Every reference or pointer into the
// old desktop, application or store is dead afterwards, so callers copy what they still need
// beforehand.
void WebProgram::Start() {
  // The host works on the desktop inside `started_`, so it goes first and is made last.
  host_.reset();
  started_.reset();
  // The card dialog's Show Page leaves its page for the page around the canvas to open.
  auto keep_page = [this](app::Application&, const std::string& page) { shown_card_page_ = page; };
  // The callback for the card holds `this`, so the object must stay where it is while the program
  // runs. The one for warnings takes a copy of the path, as `store_path_` changes with the game
  // chosen.
  started_ = std::make_unique<StartedProgram>(StartOptions{
      .seed = options_.seed,
      .store_path = store_path_,
      .number_card = [keep_page](app::Application& app,
                                 int number) { ShowNumberCard(app, number, keep_page); },
      .store_warning_words =
          [store = store_path_](const std::string& warning) {
            return InBrowserWarning(warning, store);
          }});
  host_ = std::make_unique<platform::WebHost>(started_->desktop());
}

// With no store file to open, as before the first save, the page gets an image made from the draws
// in memory.
std::vector<std::uint8_t> WebProgram::StoreFileBytes() const {
  std::ifstream in(store_path_, std::ios::binary);
  if (in) {
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>());
  }
  return started_->application().store().ToImage();
}

// The box needs an owner: the window with the focus, else the main window. With neither, the
// message is dropped. Update then paints the box at once.
void WebProgram::Refuse(const std::string& message) {
  platform::Desktop& desktop = started_->desktop();
  platform::Window* owner = desktop.focus_window();
  if (owner == nullptr) owner = desktop.main_window();
  if (owner == nullptr) return;
  app::ShowMessageBox(desktop, *owner, kStoreCaption, message);
  desktop.Update();
}

// Returns an empty path after telling the user why; otherwise the caller owns the scratch copy and
// has to remove it.
std::filesystem::path WebProgram::TakeIn(const std::string& name,
                                         std::span<const std::uint8_t> bytes) {
  std::filesystem::path incoming = options_.scratch_folder / PlainFileName(name);
  std::string error;
  if (!WriteWholeFile(incoming, bytes, &error)) {
    Refuse(error);
    return {};
  }
  return incoming;
}

// Gives the number of draws in the file without touching the running program or its store, so the
// page can ask before LoadStoreFile replaces anything.
std::optional<int> WebProgram::ExamineStoreFile(const std::string& name,
                                                std::span<const std::uint8_t> bytes,
                                                std::string* problem) {
  const std::filesystem::path incoming = TakeIn(name, bytes);
  if (incoming.empty()) {
    *problem = "The file " + PlainFileName(name) + " could not be read.";
    return std::nullopt;
  }
  const data::LoadOutcome outcome = data::LoadStoreFile(incoming);
  std::error_code code;
  // The store is in memory by now, so the copy goes before the outcome is looked at, and no return
  // below can leave it behind.
  std::filesystem::remove(incoming, code);
  if (outcome.kind != data::LoadOutcome::Kind::kLoaded) {
    *problem = NotAStoreFile(PlainFileName(name));
    return std::nullopt;
  }
  return outcome.store->total_draws();
}

// Goes in three steps, each of which can end it with the old draws still in place: read the file,
// save its store over the current one, start again. `outcome.store` may be used only once the kind
// is kLoaded.
bool WebProgram::LoadStoreFile(const std::string& name, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path incoming = TakeIn(name, bytes);
  if (incoming.empty()) return false;
  data::LoadOutcome outcome = data::LoadStoreFile(incoming);
  std::error_code code;
  std::filesystem::remove(incoming, code);
  if (outcome.kind != data::LoadOutcome::Kind::kLoaded) {
    // The page's own folder names mean nothing to the user; the file's name does.
    const std::string reason = outcome.kind == data::LoadOutcome::Kind::kAbsent
                                   ? std::string()
                                   : UnderOwnName(outcome.message, incoming, PlainFileName(name));
    // With a reason there are three paragraphs, without one two: an absent file adds no reason,
    // since its message would speak of a scratch copy the user never made.
    Refuse(NotAStoreFile(PlainFileName(name)) + ".\n\n" + (reason.empty() ? "" : reason + "\n\n") +
           "Nothing was changed: the program goes on with its draws.");
    return false;
  }
  std::string error;
  if (!data::SaveStoreFile(store_path_, *outcome.store, &error)) {
    Refuse(error);
    return false;
  }
  // Start reads the file at `store_path_`, so it has to follow the save; the other way round the
  // old draws would be shown again.
  Start();
  return true;
}

std::string WebProgram::StoreSummary() const {
  const data::DrawStore& store = started_->application().store();
  return report::DrawsText(store.total_draws()) + ", up to " +
         data::PlainDateText(store.last_day());
}

std::string WebProgram::HistorySpan() const {
  const data::DrawStore& store = started_->application().store();
  const int draws = store.total_draws();
  // An empty store has no first or last day to name, and a single draw would give the same day
  // twice, so both have their own words.
  if (draws == 0) return "no draws yet";
  if (draws == 1) return "1 draw, on " + data::PlainDateText(store.first_day());
  return report::DrawsText(draws) + ", " + data::PlainDateText(store.first_day()) + " to " +
         data::PlainDateText(store.last_day());
}

bool WebProgram::HasStoreFile() const {
  // The overload with an error code does not throw; a path that cannot be examined counts as no
  // file.
  std::error_code code;
  return std::filesystem::exists(store_path_, code);
}

// Puts back an earlier state of the store file: its bytes, or nullopt when there was no file, in
// which case the present one is removed. On failure it shows the error, returns false and leaves
// the running program as it is.
bool WebProgram::RestoreStoreFile(std::optional<std::span<const std::uint8_t>> bytes) {
  // A copy, not a reference: Start destroys the application that owns this store, and the note
  // below compares the two.
  const data::DrawStore before = started_->application().store();
  restore_note_.clear();
  std::string error;
  if (!bytes) {
    std::error_code code;
    // Removing a file that is not there sets no error, so restoring "no file" twice works.
    std::filesystem::remove(store_path_, code);
    if (code) {
      error = "The store file could not be removed: " + code.message();
    } else if (!data::SyncFolder(data::FolderOf(store_path_))) {
      // On the page the flush of the folder is what writes the browser's storage: without it a
      // reload would bring the replaced draws back.
      error = "The store file was removed, but the change could not be kept: " +
              data::WriteErrorText(errno) + ".";
    }
  } else {
    const std::string content(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    data::WriteUserFile(store_path_, content, &error);
  }
  if (!error.empty()) {
    Refuse(error);
    return false;
  }
  Start();
  // Compares the draws from before with those just read again, so it must come after Start. The
  // note stays empty when there is nothing to tell, and after a failed restore, as it was cleared
  // above.
  restore_note_ =
      tickets::NewDrawsLine(options_.store_path, before, started_->application().store())
          .value_or("");
  return true;
}

// `in_memory` points into the running application, so a place is good only until the next Start;
// callers make a new one for each action.
actions::StorePlace WebProgram::Place() const {
  return actions::StorePlace{
      .file = store_path_, .named = false, .in_memory = &started_->application().store()};
}

std::vector<GameLine> WebProgram::Games() const { return GameLines(options_.store_path); }

// Index 0 is also the answer when the shown game is not in the list, even for an empty list, so
// check the list before using it.
int WebProgram::ShownGame(const std::vector<GameLine>& games) const {
  const std::string& shown = started_->application().store().game().name;
  for (std::size_t i = 0; i < games.size(); ++i) {
    if (games[i].name == shown) return static_cast<int>(i);
  }
  return 0;
}

std::optional<std::string> WebProgram::ChooseGame(const std::string& name, std::string* problem) {
  // The qualifier is needed, since the member of the same name hides the free function. The game
  // is looked up from `options_.store_path`, which stays as given while `store_path_` follows the
  // game shown.
  const ChosenGame chosen = program::ChooseGame(started_->application(), options_.store_path, name);
  if (!chosen.store) {
    *problem = chosen.problem;
    return std::nullopt;
  }
  // Every control of the page works on the store of the game shown, as the window's commands do.
  if (*chosen.store != store_path_) {
    store_path_ = *chosen.store;
    Start();
  }
  return chosen.summary;
}

// Reads the file once to learn its column names and roles, then again if those lead to other
// choices. `first` brings back the choices remembered for such columns; `toggled` is a column
// index from 0, and -1 or anything past the last column means none.
exchange::ImportPreview WebProgram::PreviewCsv(const std::string& name,
                                               std::span<const std::uint8_t> bytes,
                                               exchange::LayoutChoices* choices, int toggled,
                                               bool first) {
  exchange::ImportRequest request;
  request.file = PlainFileName(name);
  request.bytes = std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  request.store = store_path_;
  request.choices = *choices;
  exchange::ImportPreview preview = exchange::PreviewImport(request);
  std::optional<exchange::LayoutChoices> again;
  if (first) again = exchange::RememberedChoices(store_path_, preview.table.names);
  // Comes after the remembered choices and replaces them if both apply. With 5 columns, 4 is the
  // last index that toggles.
  if (toggled >= 0 && toggled < preview.table.columns) {
    again = exchange::ToggleNumberColumn(*choices, preview.roles, toggled);
  }
  if (again) {
    *choices = *again;
    request.choices = *again;
    // The second preview is the one returned, and it matches the choices just handed back, so the
    // page shows table and choices in step.
    preview = exchange::PreviewImport(std::move(request));
  }
  for (std::string* text : {&preview.dry_run.summary, &preview.dry_run.errors}) {
    *text = UnderOwnName(*text, store_path_, "the store in this browser");
  }
  return preview;
}

// Runs the import action on a scratch copy, then restarts the program if the store may have
// changed. A dry run neither remembers choices nor restarts.
actions::Outcome WebProgram::ImportCsv(const std::string& name, std::span<const std::uint8_t> bytes,
                                       bool dry_run, exchange::DifferingDays differing,
                                       const exchange::LayoutChoices& choices) {
  const std::filesystem::path incoming = TakeIn(name, bytes);
  if (incoming.empty()) {
    return actions::Refused("The file " + PlainFileName(name) + " could not be read.");
  }
  actions::ImportRequest request;
  request.file = incoming;
  request.dry_run = dry_run;
  request.differing = differing;
  request.choices = choices;
  actions::Outcome outcome = actions::RunAction(request, Place());
  if (outcome.done && !dry_run && choices.Any()) {
    // PreviewCsv may write to the choices it is given, so it gets a copy. With -1 and false it
    // changes nothing and serves here to read the column names under which the choices are kept.
    exchange::LayoutChoices used = choices;
    const exchange::ImportPreview read = PreviewCsv(name, bytes, &used, -1, false);
    std::string error;
    exchange::RememberChoices(store_path_, read.table.names, choices, &error);
  }
  std::error_code code;
  std::filesystem::remove(incoming, code);
  // The action is finished with the store in memory by now; an earlier Start would have pulled it
  // away from under Place().
  if (outcome.done && !dry_run) Start();
  const std::string plain = PlainFileName(name);
  // The lines about the store are matched by how they begin, so they are reworded first; then the
  // scratch copy's path becomes the file's name in what is left.
  for (std::vector<std::string>* lines : {&outcome.summary, &outcome.errors}) {
    *lines = InBrowserWords(*lines, store_path_);
    for (std::string& line : *lines) line = UnderOwnName(line, incoming, plain);
  }
  return outcome;
}

std::string WebProgram::ExportCsv() const {
  return actions::RunAction(actions::ExportRequest{}, Place()).document;
}

std::string WebProgram::ChanceReportHtml() const {
  actions::ChanceReportRequest request;
  // Passes on the seed the program was started with, if any, so the report draws on the same one.
  request.seed = options_.seed;
  request.page.wanted = true;
  return actions::RunAction(request, Place()).page;
}

// Can be refused twice, by the form's reading and by the action; both leave the reason in
// `problem` and return nothing.
std::optional<std::string> WebProgram::CheckNumbersHtml(const CheckNumbersForm& form,
                                                        std::string* problem) const {
  const std::optional<actions::TicketsToCheck> choices = ReadCheckNumbersForm(form, problem);
  if (!choices) return std::nullopt;
  actions::Outcome outcome = actions::RunAction(actions::TicketPageRequest(*choices), Place());
  if (!outcome.done) {
    *problem = outcome.problem;
    return std::nullopt;
  }
  return std::move(outcome.page);
}

std::string WebProgram::PayTableLine() const { return KeptPayTableLine(store_path_); }

actions::Outcome WebProgram::KeepPayTable(const std::string& name,
                                          std::span<const std::uint8_t> bytes) {
  actions::TicketsRequest request;
  request.change = actions::TicketsRequest::Change::kPays;
  request.pays_name = PlainFileName(name);
  // The table travels as text inside the request, so no scratch copy is made, and the name goes
  // along without its folders.
  request.pays_text.assign(bytes.begin(), bytes.end());
  return actions::RunAction(request, Place());
}

LedgerView WebProgram::TicketsView() const { return ViewOfLedger(started_->application()); }

actions::Outcome WebProgram::ChangeTickets(const actions::TicketsRequest& request) {
  return actions::RunAction(request, Place());
}

actions::Outcome WebProgram::TicketsPage() const {
  actions::TicketsRequest request;
  // Asks for the page alone, with no document and no change to the tickets.
  request.document = actions::DocumentForm::kNone;
  request.page.wanted = true;
  return actions::RunAction(request, Place());
}

std::string WebProgram::NextDrawDayText() const {
  return exchange::IsoDateOfOffset(tickets::NextDrawDay(started_->application().store()));
}

std::vector<int> WebProgram::LastRandomNumbers() const {
  return LastRandomSet(started_->application());
}

std::optional<std::string> WebProgram::NumberCardHtml(const std::string& number,
                                                      std::string* problem) const {
  std::string text = number;
  // " 7 " is read as "7". For a text of spaces only, the first erase empties it and the second
  // starts at npos + 1, which is 0, so an empty text reaches the reader.
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  const std::optional<int> read = card::ReadCardNumber(text, problem);
  if (!read) return std::nullopt;
  actions::Outcome outcome = actions::RunAction(actions::CardPageRequest(*read), Place());
  if (!outcome.done) {
    *problem = outcome.problem;
    return std::nullopt;
  }
  return std::move(outcome.page);
}

}  // namespace program
