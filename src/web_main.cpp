// The browser's way into the program: the functions the page calls. Everything else is plain
// C++ that the native tests drive.
//
// The page mounts the data folder from the browser's storage before it starts the program, and
// the build links with Asyncify, under which fsync() on that folder waits until the browser's
// storage holds its files: a save flushes the new file and its folder before it reports done,
// so it is reported only once the browser has it.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/draw_store.h"
#include "program/web_program.h"
#include "resources/command_help.h"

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

// The text the last call that answers with one gave the page; it stays until the next such call.
const char* Answer(std::string text) {
  static std::string answer;
  answer = std::move(text);
  return answer.c_str();
}

std::span<const std::uint8_t> Bytes(const std::uint8_t* bytes, int size) {
  return std::span(bytes, static_cast<std::size_t>(size));
}

// `text` as a JSON string.
std::string JsonString(const std::string& text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (c == '\n') {
      json += "\\n";
    } else if (static_cast<unsigned char>(c) >= 0x20) {
      json += c;
    }
  }
  return json + "\"";
}

// {"ok":true,"text":"..."}.
std::string OutcomeJson(bool ok, const std::string& text) {
  return std::string("{\"ok\":") + (ok ? "true" : "false") + ",\"text\":" + JsonString(text) + "}";
}

std::string LinesText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// An action's outcome for the page: {"ok":...,"summary":...,"errors":...,"closing":...,
// "problem":...,"differing_days":N}, each part a text of its own for the page to put together
// its way.
std::string ActionJson(const program::actions::Outcome& outcome) {
  return std::string("{\"ok\":") + (outcome.done ? "true" : "false") +
         ",\"summary\":" + JsonString(LinesText(outcome.summary)) +
         ",\"errors\":" + JsonString(LinesText(outcome.errors)) +
         ",\"closing\":" + JsonString(outcome.closing.empty() ? "" : outcome.closing + "\n") +
         ",\"problem\":" + JsonString(outcome.problem) +
         ",\"differing_days\":" + std::to_string(outcome.differing_days) + "}";
}

// The page's choices as numbers, 0 where it made none: the delimiter's character code, the day's
// column and the draw's first and last columns (from 1), the order of day and month (1 day
// first, 2 month first).
exchange::LayoutChoices ChoicesOf(int delimiter, int date_column, int first_number_column,
                                  int last_number_column, int order) {
  exchange::LayoutChoices choices;
  if (delimiter > 0 && delimiter < 128) choices.delimiter = static_cast<char>(delimiter);
  if (date_column > 0) choices.date_column = date_column;
  if (first_number_column > 0 && last_number_column >= first_number_column) {
    choices.first_number_column = first_number_column;
    choices.last_number_column = last_number_column;
  }
  if (order == 1) choices.date_form = exchange::DateForm::kDayMonthYear;
  if (order == 2) choices.date_form = exchange::DateForm::kMonthDayYear;
  return choices;
}

template <class T, class F>
std::string JsonList(const std::vector<T>& items, F each) {
  std::string json = "[";
  for (const T& item : items) json += (json.size() > 1 ? "," : "") + each(item);
  return json + "]";
}

const char* RoleName(exchange::ColumnRole role) {
  switch (role) {
    case exchange::ColumnRole::kDay:
      return "\"day\"";
    case exchange::ColumnRole::kNumber:
      return "\"number\"";
    case exchange::ColumnRole::kLeftOut:
      break;
  }
  return "\"left-out\"";
}

// {"shown":...,"ok":...,"summary":...,"errors":...,"differing_days":N,"delimiter":code,
// "names":[...],"rows":[[...],...],"roles":["day","number","left-out",...],"numbers_of_draw":N,
// "choices":{"delimiter":..,"date_column":..,"first":..,"last":..,"order":..}}.
std::string PreviewJson(const exchange::ImportPreview& preview,
                        const exchange::LayoutChoices& choices) {
  const exchange::ImportResult& dry = preview.dry_run;
  const auto strings = [](const std::vector<std::string>& cells) {
    return JsonList(cells, JsonString);
  };
  const int order = choices.date_form == exchange::DateForm::kDayMonthYear   ? 1
                    : choices.date_form == exchange::DateForm::kMonthDayYear ? 2
                                                                             : 0;
  return std::string("{\"shown\":") + (preview.Shown() ? "true" : "false") +
         ",\"ok\":" + (dry.ok ? "true" : "false") + ",\"summary\":" + JsonString(dry.summary) +
         ",\"errors\":" + JsonString(dry.errors) +
         ",\"differing_days\":" + std::to_string(dry.differing_days) +
         ",\"delimiter\":" + std::to_string(static_cast<unsigned char>(preview.table.delimiter)) +
         ",\"names\":" + strings(preview.table.names) +
         ",\"rows\":" + JsonList(preview.table.rows, strings) + ",\"roles\":" +
         JsonList(preview.roles,
                  [](exchange::ColumnRole role) { return std::string(RoleName(role)); }) +
         ",\"numbers_of_draw\":" + std::to_string(preview.numbers_of_draw) +
         ",\"choices\":{\"delimiter\":" +
         std::to_string(choices.delimiter ? static_cast<unsigned char>(*choices.delimiter) : 0) +
         ",\"date_column\":" + std::to_string(choices.date_column.value_or(0)) +
         ",\"first\":" + std::to_string(choices.first_number_column.value_or(0)) +
         ",\"last\":" + std::to_string(choices.last_number_column.value_or(0)) +
         ",\"order\":" + std::to_string(order) + "}}";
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
  return Program()->LoadStoreFile(name, Bytes(bytes, size)) ? 1 : 0;
}

// What the draws in use are, for the page's question before they are replaced.
EMSCRIPTEN_KEEPALIVE const char* keldo_store_summary() { return Answer(Program()->StoreSummary()); }
// The span of the draws in use, for the page's header, and what the program said of a damaged
// store at its start ("" when it was sound), for the page's status line.
EMSCRIPTEN_KEEPALIVE const char* keldo_history_span() { return Answer(Program()->HistorySpan()); }
EMSCRIPTEN_KEEPALIVE const char* keldo_start_warning() { return Answer(Program()->StartWarning()); }
EMSCRIPTEN_KEEPALIVE int keldo_has_store_file() { return Program()->HasStoreFile() ? 1 : 0; }

// A picked store file checked but not taken: {"ok":true,"text":"450"} (its draws), or
// {"ok":false,"text":"a.txt is not a store file of this program"}.
EMSCRIPTEN_KEEPALIVE const char* keldo_examine_store_file(const char* name,
                                                          const std::uint8_t* bytes, int size) {
  std::string problem;
  const std::optional<int> draws = Program()->ExamineStoreFile(name, Bytes(bytes, size), &problem);
  return Answer(OutcomeJson(draws.has_value(), draws ? std::to_string(*draws) : problem));
}

// Puts back the store file the page replaced, byte for byte; size -1 removes the store file.
EMSCRIPTEN_KEEPALIVE int keldo_restore_store_file(const std::uint8_t* bytes, int size) {
  if (size < 0) return Program()->RestoreStoreFile(std::nullopt) ? 1 : 0;
  return Program()->RestoreStoreFile(Bytes(bytes, size)) ? 1 : 0;
}

// The line on the tickets after the last restore, "" when none.
EMSCRIPTEN_KEEPALIVE const char* keldo_restore_note() { return Answer(Program()->RestoreNote()); }

// A CSV file's import, as a dry run or for real, as ActionJson gives it. `differing` settles the
// days the file gives other numbers for: 0 refuses the import, 1 takes the file's numbers, 2
// keeps the store's, 3 (a dry run) counts them for the page to ask. The other four are the
// preview's choices, as ChoicesOf reads them.
EMSCRIPTEN_KEEPALIVE const char* keldo_import_csv(const char* name, const std::uint8_t* bytes,
                                                  int size, int dry_run, int differing,
                                                  int delimiter, int date_column,
                                                  int first_number_column, int last_number_column,
                                                  int order) {
  using exchange::DifferingDays;
  constexpr DifferingDays kByNumber[] = {DifferingDays::kRefuse, DifferingDays::kTakeTheFiles,
                                         DifferingDays::kKeepMine, DifferingDays::kAsk};
  const DifferingDays chosen =
      differing >= 0 && differing < 4 ? kByNumber[differing] : DifferingDays::kRefuse;
  const exchange::LayoutChoices choices =
      ChoicesOf(delimiter, date_column, first_number_column, last_number_column, order);
  return Answer(
      ActionJson(Program()->ImportCsv(name, Bytes(bytes, size), dry_run != 0, chosen, choices)));
}

// The import's preview with the page's choices, `toggled` a column (from 0) to take in or out of
// the draw's numbers first (-1: none), `first` for the file's first look: as PreviewJson gives it.
EMSCRIPTEN_KEEPALIVE const char* keldo_preview_csv(const char* name, const std::uint8_t* bytes,
                                                   int size, int delimiter, int date_column,
                                                   int first_number_column, int last_number_column,
                                                   int order, int toggled, int first) {
  exchange::LayoutChoices choices =
      ChoicesOf(delimiter, date_column, first_number_column, last_number_column, order);
  const exchange::ImportPreview preview =
      Program()->PreviewCsv(name, Bytes(bytes, size), &choices, toggled, first != 0);
  return Answer(PreviewJson(preview, choices));
}

EMSCRIPTEN_KEEPALIVE const char* keldo_export_csv() { return Answer(Program()->ExportCsv()); }
EMSCRIPTEN_KEEPALIVE const char* keldo_chance_report() {
  return Answer(Program()->ChanceReportHtml());
}

// The check of the page's Check Numbers: its tickets one a line ("3 17 22\n5 8"), the stake and
// the first and last day as typed: {"ok":...,"text":the page or why not}.
EMSCRIPTEN_KEEPALIVE const char* keldo_check_numbers(const char* tickets, const char* stake,
                                                     const char* from, const char* to) {
  program::CheckNumbersForm form{.tickets = {}, .stake = stake, .from = from, .to = to};
  std::string lines = tickets;
  for (std::size_t start = 0; start <= lines.size();) {
    const std::size_t end = std::min(lines.find('\n', start), lines.size());
    form.tickets.push_back(lines.substr(start, end - start));
    start = end + 1;
  }
  std::string problem;
  const std::optional<std::string> page = Program()->CheckNumbersHtml(form, &problem);
  return Answer(OutcomeJson(page.has_value(), page ? *page : problem));
}

// The line on the game's pay table kept with the tickets.
EMSCRIPTEN_KEEPALIVE const char* keldo_pay_table_line() {
  return Answer(Program()->PayTableLine());
}

// Keeps the pay table file the user picked as the game's, as ActionJson gives the outcome.
EMSCRIPTEN_KEEPALIVE const char* keldo_keep_pay_table(const char* name, const std::uint8_t* bytes,
                                                      int size) {
  return Answer(ActionJson(Program()->KeepPayTable(name, Bytes(bytes, size))));
}

// My Tickets: {"lines":[...],"ids":[...],"total":"..."}, what the window's dialog lists.
EMSCRIPTEN_KEEPALIVE const char* keldo_tickets_view() {
  const program::LedgerView view = Program()->TicketsView();
  std::string json = "{\"lines\":[";
  for (std::size_t i = 0; i < view.lines.size(); ++i) {
    json += (i > 0 ? "," : "") + JsonString(view.lines[i]);
  }
  json += "],\"ids\":[";
  for (std::size_t i = 0; i < view.ids.size(); ++i) {
    json += (i > 0 ? "," : "") + std::to_string(view.ids[i]);
  }
  return Answer(json + "],\"total\":" + JsonString(view.total) + "}");
}

// What Add Ticket starts with: {"first_day":"1996-12-30","numbers":"3 17 22"}.
EMSCRIPTEN_KEEPALIVE const char* keldo_ticket_defaults() {
  std::string numbers;
  for (const int number : Program()->LastRandomNumbers()) {
    numbers += (numbers.empty() ? "" : " ") + std::to_string(number);
  }
  return Answer("{\"first_day\":" + JsonString(Program()->NextDrawDayText()) +
                ",\"numbers\":" + JsonString(numbers) + "}");
}

// Keeps the ticket of the Add Ticket fields as typed, as ActionJson gives the outcome.
EMSCRIPTEN_KEEPALIVE const char* keldo_add_ticket(const char* numbers, const char* first_day,
                                                  const char* draws, const char* stake) {
  std::string problem;
  const std::optional<program::actions::TicketsRequest> request = program::ReadAddTicketForm(
      {.numbers = numbers, .first_day = first_day, .draws = draws, .stake = stake}, &problem);
  if (!request) return Answer(ActionJson(program::actions::Refused(problem)));
  return Answer(ActionJson(Program()->ChangeTickets(*request)));
}

// Removes the ticket of `id`, as ActionJson gives the outcome.
EMSCRIPTEN_KEEPALIVE const char* keldo_remove_ticket(int id) {
  program::actions::TicketsRequest request;
  request.change = program::actions::TicketsRequest::Change::kRemove;
  request.id = id;
  return Answer(ActionJson(Program()->ChangeTickets(request)));
}

// The page of tickets --html: {"ok":...,"text":the page or why not}.
EMSCRIPTEN_KEEPALIVE const char* keldo_tickets_page() {
  const program::actions::Outcome outcome = Program()->TicketsPage();
  return Answer(OutcomeJson(outcome.done, outcome.done ? outcome.page : outcome.problem));
}

// The card of one number ("19"): {"ok":...,"text":the page or why not}.
EMSCRIPTEN_KEEPALIVE const char* keldo_number_card(const char* number) {
  std::string problem;
  const std::optional<std::string> page = Program()->NumberCardHtml(number, &problem);
  return Answer(OutcomeJson(page.has_value(), page ? *page : problem));
}

// The card page that Show Page of the canvas's card dialog asked for, "" when none.
EMSCRIPTEN_KEEPALIVE const char* keldo_take_card_page() {
  return Answer(Program()->TakeShownCardPage());
}

// The games for the page's Game dialog: {"names":"daily\nlotto","lines":"daily: 20 of 70, ...\n
// lotto: ...","shown":0}, the built-in one first.
EMSCRIPTEN_KEEPALIVE const char* keldo_games() {
  const std::vector<program::GameLine> games = Program()->Games();
  std::string names;
  std::string lines;
  for (const program::GameLine& game : games) {
    names += (names.empty() ? "" : "\n") + game.name;
    lines += (lines.empty() ? "" : "\n") + game.text;
  }
  return Answer("{\"names\":" + JsonString(names) + ",\"lines\":" + JsonString(lines) +
                ",\"shown\":" + std::to_string(Program()->ShownGame(games)) + "}");
}

// Shows the game named, as Game... does: {"ok":true,"text":"daily: 20 of 70, ..."}, or
// {"ok":false,"text":"there is no game lotto: ..."}.
EMSCRIPTEN_KEEPALIVE const char* keldo_choose_game(const char* name) {
  std::string problem;
  const std::optional<std::string> shown = Program()->ChooseGame(name, &problem);
  return Answer(OutcomeJson(shown.has_value(), shown.value_or(problem)));
}

// The help of one of the program's own commands ("Number Card"), as its dialogs' Help shows it:
// paragraphs apart by blank lines; "" for a topic without one.
EMSCRIPTEN_KEEPALIVE const char* keldo_command_help(const char* topic) {
  const resources::CommandHelp* help = resources::FindCommandHelp(topic);
  return Answer(help != nullptr ? std::string(help->text) : std::string());
}

}  // extern "C"
