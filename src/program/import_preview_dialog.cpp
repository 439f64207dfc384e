/*
 * Shows the first rows of a file to import and lets the user correct how its columns are read.
 * Everything works on one PreviewState shared with the dialog's listener: a list line or a column
 * button changes its `choices`, Reread makes a new preview from them, and ShowChoices fills the
 * controls from that preview. Scrolling only redraws the table. Import passes the choices to the
 * caller's `chosen` if the dry run went well and to `refused` if it did not. No draws are stored
 * from here; that is left to the callbacks.
 */
#include "program/import_preview_dialog.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/message_box.h"
#include "platform/gfx/font.h"
#include "platform/ui/dialog.h"
#include "platform/ui/word_wrap.h"

namespace program {
namespace {

using exchange::ColumnRole;
using platform::DialogControlKind;

constexpr char kCaption[] = "Import Draws";
constexpr int kImportButton = 1;
constexpr int kCancelButton = 2;
constexpr int kHelpButton = 3;
constexpr int kLeftButton = 10;
constexpr int kRightButton = 11;
// Shown column i has button 20 + i and text 30 + i, so 20 to 25 and 30 to 35 are taken with six
// columns. More than ten would run the buttons into the texts.
constexpr int kFirstColumnButton = 20;
constexpr int kFirstColumnText = 30;
// These four ids must stay consecutive and in the order of the labels in PreviewTemplate, which
// makes them as `kDayList + i`.
constexpr int kDayList = 40;
constexpr int kNumbersList = 41;
constexpr int kOrderList = 42;
constexpr int kDelimiterList = 43;
constexpr int kSummaryList = 44;
constexpr int kFileText = 50;

// Dialog units.
constexpr int kShownColumns = 6;
constexpr int kMargin = 4;
constexpr int kArrowWidth = 12;
constexpr int kColumnWidth = 45;
constexpr int kColumnStep = kColumnWidth + 2;
// Margins, the two arrows, a gap of 2 beside each, and the columns without the last one's spacing:
// 8 + 24 + 4 + 282 - 2 = 316.
constexpr int kWidth = 2 * kMargin + 2 * kArrowWidth + 4 + kShownColumns * kColumnStep - 2;
constexpr int kLineUnits = 8;
constexpr int kTableTop = 14;
constexpr int kTableLines = 1 + exchange::kPreviewRows;  // the names, then the rows
// From here down each position builds on the one above, so more preview rows or taller lists push
// the rest down and make the dialog higher.
constexpr int kListsTop = kTableTop + 14 + kTableLines * kLineUnits + 2;
// Four lists with three gaps of 4 between the margins: (316 - 8 - 12) / 4 = 74.
constexpr int kListWidth = (kWidth - 2 * kMargin - 3 * 4) / 4;
constexpr int kListHeight = 26;  // three lines
constexpr int kSummaryTop = kListsTop + 9 + kListHeight + 4;
constexpr int kSummaryHeight = 6 * kLineUnits + 1;
constexpr int kButtonsTop = kSummaryTop + kSummaryHeight + 4;
constexpr int kHeight = kButtonsTop + 14 + kMargin;

struct Delimiter {
  char delimiter;
  const char* name;
};
// The list shows these in this order and TakeListChoice uses the chosen line as index, so a new
// delimiter needs only an entry here.
constexpr Delimiter kDelimiters[] = {
    {',', "Comma"}, {';', "Semicolon"}, {'\t', "Tab"}, {'|', "Bar (|)"}, {' ', "Space"}};

struct Order {
  std::optional<exchange::DateForm> form;
  const char* name;
};
// The empty form comes first: it is the line shown while no order has been chosen, and picking it
// takes an earlier choice back.
const Order kOrders[] = {{std::nullopt, "As the dates read"},
                         {exchange::DateForm::kDayMonthYear, "Day first (31/12)"},
                         {exchange::DateForm::kMonthDayYear, "Month first (12/31)"}};

// What the dialog shows and the user chose; it lives as long as the dialog.
struct PreviewState {
  PreviewSource source;
  // Only what was chosen; an empty field leaves the matter to the reader. What the reader made of
  // it stands in `preview`, which must come from these same choices.
  exchange::LayoutChoices choices;
  exchange::ImportPreview preview;
  int first_shown = 0;  // the table's first column shown
  // The numbers list's lines: the first and last column (from 0) of each.
  std::vector<std::pair<int, int>> number_spans;
};

// `column` counts from 0 but is shown from 1: column 2 reads "Column 3", or "3 Date" if the file
// names it Date.
std::string ColumnName(const exchange::PreviewTable& table, int column) {
  const std::string& name = table.Cell(table.names, column);
  return name.empty() ? "Column " + std::to_string(column + 1)
                      : std::to_string(column + 1) + " " + name;
}

// The text cut to what fits in `width` pixels.
std::string Fitted(std::string text, int width) {
  const platform::Font& font = platform::SystemFont();
  while (!text.empty() && font.TextWidth(text) > width) text.pop_back();
  return text;
}

// There is no default case, so a compiler that warns of unhandled enumerators points here when a
// role is added.
const char* RoleName(ColumnRole role) {
  switch (role) {
    case ColumnRole::kDay:
      return "Day";
    case ColumnRole::kNumber:
      return "Number";
    case ColumnRole::kLeftOut:
      break;
  }
  return "Left Out";
}

platform::DialogTemplate PreviewTemplate() {
  platform::DialogTemplate box;
  box.name = "IMPORTPREVIEW";
  box.caption = kCaption;
  box.width = kWidth;
  box.height = kHeight;
  box.x = (319 - kWidth) / 2;
  box.y = 0;
  auto add = [&box](DialogControlKind kind, int id, std::string text, int x, int y, int w, int h) {
    box.controls.push_back({kind, id, std::move(text), x, y, w, h});
  };
  const int buttons_left = (kWidth - 3 * 50 - 2 * 10) / 2;
  add(DialogControlKind::kButton, kImportButton, "Import", buttons_left, kButtonsTop, 50, 14);
  add(DialogControlKind::kButton, kCancelButton, "Cancel", buttons_left + 60, kButtonsTop, 50, 14);
  add(DialogControlKind::kButton, kHelpButton, std::string(platform::kHelpButtonText),
      buttons_left + 120, kButtonsTop, 50, 14);
  add(DialogControlKind::kText, kFileText, "", kMargin, 3, kWidth - 2 * kMargin, kLineUnits);
  add(DialogControlKind::kButton, kLeftButton, "<", kMargin, kTableTop, kArrowWidth, 12);
  const int columns_left = kMargin + kArrowWidth + 2;
  for (int i = 0; i < kShownColumns; ++i) {
    add(DialogControlKind::kButton, kFirstColumnButton + i, "", columns_left + i * kColumnStep,
        kTableTop, kColumnWidth, 12);
    add(DialogControlKind::kText, kFirstColumnText + i, "", columns_left + i * kColumnStep,
        kTableTop + 14, kColumnWidth, kTableLines * kLineUnits);
  }
  add(DialogControlKind::kButton, kRightButton, ">", kWidth - kMargin - kArrowWidth, kTableTop,
      kArrowWidth, 12);
  const char* labels[] = {"Day from:", "Numbers from:", "Day and month:", "Delimiter:"};
  // Label and list share a left edge: with a width of 74 and a gap of 4 they stand at 4, 82, 160
  // and 238. The labels take the id -1, as their text is not changed later.
  for (int i = 0; i < 4; ++i) {
    const int x = kMargin + i * (kListWidth + 4);
    add(DialogControlKind::kText, -1, labels[i], x, kListsTop, kListWidth, kLineUnits);
    add(DialogControlKind::kList, kDayList + i, "", x, kListsTop + 9, kListWidth, kListHeight);
  }
  add(DialogControlKind::kList, kSummaryList, "", kMargin, kSummaryTop, kWidth - 2 * kMargin,
      kSummaryHeight);
  return box;
}

// The dry run's words, wrapped to the summary's width: its summary, else its errors.
std::vector<std::string> SummaryLines(const exchange::ImportResult& dry_run) {
  // WrapText measures in pixels, so the list's width in dialog units is converted first.
  const int width = (kWidth - 2 * kMargin) * platform::kDialogUnitPixels - 24;
  std::vector<std::string> lines;
  // The reader's words name the command line's options; the preview's lists make the same choices.
  const std::string text =
      dry_run.ok ? dry_run.summary
                 : "The file does not read this way: choose its columns, the order of day and "
                   "month or its delimiter above.\n" +
                       dry_run.errors;
  std::size_t start = 0;
  // Each line of the text is wrapped by itself, which keeps its own breaks. A newline at the very
  // end adds no empty line, because `start` then equals the size and the loop stops.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    for (std::string& part : platform::WrapText(line, width, platform::SystemFont())) {
      lines.push_back(std::move(part));
    }
    start = end + 1;
  }
  return lines;
}

void ShowTable(platform::Dialog& dialog, const PreviewState& state) {
  const exchange::PreviewTable& table = state.preview.table;
  const int width = kColumnWidth * platform::kDialogUnitPixels;
  for (int i = 0; i < kShownColumns; ++i) {
    // Scrolled to 2, the fourth button (i = 3) stands for column 5, which the user sees numbered
    // 6.
    const int column = state.first_shown + i;
    platform::PushButton* button = dialog.FindButton(kFirstColumnButton + i);
    const bool shown = column < table.columns;
    // `shown` must be tested before the role is looked up: a file with fewer than six columns has
    // no role for the remaining buttons, which are left blank.
    const ColumnRole role =
        shown ? state.preview.roles[static_cast<std::size_t>(column)] : ColumnRole::kLeftOut;
    button->set_caption(shown ? RoleName(role) : "");
    button->set_pressed(shown && role == ColumnRole::kNumber);
    std::string text = shown ? Fitted(ColumnName(table, column), width) : "";
    for (const std::vector<std::string>& row : table.rows) {
      // The line break is added for a blank column too, so the texts all have the same number of
      // lines.
      text += '\n';
      if (shown) text += Fitted(table.Cell(row, column), width);
    }
    dialog.SetText(kFirstColumnText + i, text);
  }
}

// Fills both lists from the roles the reader gave, not from the choices, so they also show what it
// found by itself. It rebuilds `number_spans` together with the list's lines; the two must match
// line for line, since TakeListChoice looks the span up by line.
void ShowDayAndNumberLists(platform::Dialog& dialog, PreviewState& state) {
  const exchange::PreviewTable& table = state.preview.table;
  const std::vector<ColumnRole>& roles = state.preview.roles;
  std::vector<std::string> days;
  // -1 stands for none found, and as a selection it leaves the list without a chosen line.
  int day = -1;
  int first = -1;
  int last = -1;
  for (int column = 0; column < table.columns; ++column) {
    days.push_back(ColumnName(table, column));
    const ColumnRole role = roles[static_cast<std::size_t>(column)];
    if (role == ColumnRole::kDay) day = column;
    if (role == ColumnRole::kNumber) {
      if (first < 0) first = column;
      last = column;
    }
  }
  dialog.SetListItems(kDayList, days, day);
  state.number_spans.clear();
  std::vector<std::string> spans;
  const int count = state.preview.numbers_of_draw;
  // Runs as wide as a draw come first: 8 columns and 6 numbers give 1 to 6, 2 to 7 and 3 to 8. A
  // table narrower than a draw gives none.
  for (int column = 0; column + count <= table.columns; ++column) {
    state.number_spans.emplace_back(column, column + count - 1);
    spans.push_back(std::to_string(column + 1) + " to " + std::to_string(column + count));
  }
  // Then one line for each column by itself, for files that keep a draw's numbers together in one
  // field.
  for (int column = 0; column < table.columns; ++column) {
    state.number_spans.emplace_back(column, column);
    spans.push_back(std::to_string(column + 1) + ", all in one");
  }
  // Only the outer ends of the number columns are compared. If columns 1 to 3 and 5 to 7 are
  // pressed, the pair is 1 and 7, seven wide; with six numbers to a draw no line matches, and none
  // is selected. The same happens when no column holds a number.
  const auto chosen = std::find(state.number_spans.begin(), state.number_spans.end(),
                                std::pair<int, int>(first, last));
  dialog.SetListItems(kNumbersList, spans,
                      chosen == state.number_spans.end()
                          ? -1
                          : static_cast<int>(chosen - state.number_spans.begin()));
}

void ShowChoices(platform::Dialog& dialog, PreviewState& state) {
  dialog.SetText(kFileText, "The first rows of " + state.source.file.filename().string() +
                                " (a pressed column holds one of the draw's numbers):");
  ShowTable(dialog, state);
  ShowDayAndNumberLists(dialog, state);
  std::vector<std::string> orders;
  int order = 0;
  for (std::size_t i = 0; i < std::size(kOrders); ++i) {
    orders.emplace_back(kOrders[i].name);
    // The order shown is the one chosen, whereas the delimiter below is the one the table was read
    // with, chosen or not. A delimiter outside the list leaves no line selected.
    if (kOrders[i].form == state.choices.date_form) order = static_cast<int>(i);
  }
  dialog.SetListItems(kOrderList, orders, order);
  std::vector<std::string> delimiters;
  int delimiter = -1;
  for (std::size_t i = 0; i < std::size(kDelimiters); ++i) {
    delimiters.emplace_back(kDelimiters[i].name);
    if (kDelimiters[i].delimiter == state.preview.table.delimiter) {
      delimiter = static_cast<int>(i);
    }
  }
  dialog.SetListItems(kDelimiterList, delimiters, delimiter);
  dialog.SetListItems(kSummaryList, SummaryLines(state.preview.dry_run), -1);
}

// The preview again with the choices as they now stand, the table kept where it was scrolled.
void Reread(platform::Dialog& dialog, PreviewState& state) {
  // The preview must be renewed before the scroll position is clamped, as the new table may have
  // fewer columns. Going from 9 columns to 4 takes a position of 3 back to 0; the inner max keeps
  // the upper bound from falling below 0, which std::clamp does not allow.
  state.preview = PreviewOf(state.source, state.choices);
  state.first_shown =
      std::clamp(state.first_shown, 0, std::max(0, state.preview.table.columns - kShownColumns));
  ShowChoices(dialog, state);
}

// A list's line chosen: the choice it stands for, then the preview again.
void TakeListChoice(platform::Dialog& dialog, PreviewState& state, int list) {
  const int line = dialog.ListSelection(list);
  if (line < 0) return;
  const auto at = static_cast<std::size_t>(line);
  switch (list) {
    case kDayList:
      // The choices count columns from 1, while list lines and `number_spans` count from 0, hence
      // the + 1 here and below.
      state.choices.date_column = line + 1;
      break;
    case kNumbersList:
      if (at >= state.number_spans.size()) return;
      state.choices.first_number_column = state.number_spans[at].first + 1;
      state.choices.last_number_column = state.number_spans[at].second + 1;
      break;
    case kOrderList:
      state.choices.date_form = kOrders[at].form;
      break;
    case kDelimiterList:
      // Other fields are other columns: the reader finds them again.
      state.choices.delimiter = kDelimiters[at].delimiter;
      state.choices.date_column.reset();
      state.choices.first_number_column.reset();
      state.choices.last_number_column.reset();
      break;
    default:
      // The summary list only shows text, so selecting one of its lines changes nothing and must
      // not start a new reading.
      return;
  }
  Reread(dialog, state);
}

// Answers a button of the table; false for any other button.
bool TakeTableButton(platform::Dialog& dialog, PreviewState& state, int id) {
  // The furthest scroll that still fills the table: 9 columns allow 0 to 3, and 6 or fewer allow
  // no scrolling.
  const int most = std::max(0, state.preview.table.columns - kShownColumns);
  if (id == kLeftButton || id == kRightButton) {
    state.first_shown = std::clamp(state.first_shown + (id == kLeftButton ? -1 : 1), 0, most);
    // Scrolling leaves the choices as they are, so redrawing the table is enough and the file is
    // not read again.
    ShowTable(dialog, state);
    return true;
  }
  if (id < kFirstColumnButton || id >= kFirstColumnButton + kShownColumns) return false;
  // Buttons are numbered by place in the window, so the scroll position is added: button 22 at
  // position 3 is column 5.
  const int column = state.first_shown + id - kFirstColumnButton;
  if (column >= state.preview.table.columns ||
      state.preview.roles[static_cast<std::size_t>(column)] == ColumnRole::kDay) {
    // A blank button or the day's column is answered without a change. Returning false would let
    // the listener take the press for Import. The day is moved with its list, not here.
    return true;
  }
  state.choices = exchange::ToggleNumberColumn(state.choices, state.preview.roles, column);
  Reread(dialog, state);
  return true;
}

}  // namespace

// Used for each reading after the first, which the caller supplies. The request is built anew
// every time because PreviewImport is given it by move, while `source` is kept for the next call.
exchange::ImportPreview PreviewOf(const PreviewSource& source,
                                  const exchange::LayoutChoices& choices) {
  exchange::ImportRequest request;
  request.file = source.file;
  request.bytes = *source.bytes;
  request.store = source.store;
  request.choices = choices;
  return exchange::PreviewImport(std::move(request));
}

void ShowImportPreview(platform::Desktop& desktop, platform::Window& owner, PreviewSource source,
                       exchange::LayoutChoices choices, exchange::ImportPreview first,
                       PreviewChosen chosen, PreviewRefused refused) {
  // The listener outlives this call, so the state is shared with it and not held on the stack. The
  // preview passed in must belong to the choices passed in, as it is shown without being read
  // again.
  auto state = std::make_shared<PreviewState>(
      PreviewState{std::move(source), std::move(choices), std::move(first), 0, {}});
  platform::Dialog& dialog = desktop.ShowDialog(PreviewTemplate(), owner);
  ShowChoices(dialog, *state);
  dialog.SetFocus(dialog.FindButton(kImportButton));
  // `desktop` and `owner` are held by reference and must outlive the dialog. Returning true closes
  // the dialog; false keeps it open.
  dialog.SetListener(
      [&desktop, &owner, state, chosen = std::move(chosen), refused = std::move(refused)](
          platform::Dialog& shown, const platform::DialogEvent& event) {
        using Kind = platform::DialogEvent::Kind;
        if (event.kind == Kind::kCancel) return true;
        if (event.kind == Kind::kListSelect) {
          TakeListChoice(shown, *state, event.id);
          return false;
        }
        if (event.kind == Kind::kButton && event.id == kCancelButton) return true;
        if (event.kind == Kind::kButton && event.id == kHelpButton) {
          app::ShowCommandHelp(desktop, owner, kCaption);
          return false;
        }
        // The Import button is not one of the table's, so it gets false here and goes on below.
        // Cancel and Help must be handled before this point for the same reason.
        if (event.kind == Kind::kButton && TakeTableButton(shown, *state, event.id)) return false;
        // Import, or Enter on a list's line.
        if (!state->preview.dry_run.ok) {
          // The dialog stays open after a refusal, so the user can change the choices and try
          // again.
          refused(state->choices);
          return false;
        }
        chosen(state->choices, state->preview);
        return true;
      });
}

}  // namespace program
