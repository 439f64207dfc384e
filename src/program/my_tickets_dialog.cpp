/*
 * Builds and runs the ticket list dialog, the Add Ticket dialog over it and the pay table chooser.
 * Listeners answer button presses after the Show function has returned; true from a listener
 * closes its dialog and false keeps it open. A change to the tickets becomes a TicketsRequest that
 * Change runs through the action, and on success ViewOfLedger reads the ledger again and Refresh
 * redraws the list, so the dialogs hold no copy of the tickets. Without a main window the dialogs
 * and the chooser do not open and messages are dropped.
 */
#include "program/my_tickets_dialog.h"

#include <memory>

#include "app/message_box.h"
#include "check/check_words.h"
#include "check/text_fields.h"
#include "check/ticket.h"
#include "data/calendar.h"
#include "data/grouped_number.h"
#include "data/iso_date.h"
#include "pages/chance_words.h"
#include "platform/ui/dialog.h"
#include "platform/ui/file_chooser.h"
#include "program/actions/action_table.h"
#include "program/check_numbers_dialog.h"
#include "program/commands/check_command.h"
#include "program/my_tickets_view.h"
#include "program/user_folders.h"
#include "tickets/ledger.h"
#include "tickets/ledger_words.h"
#include "tickets/store_ledger.h"

namespace program {
namespace {

namespace fs = std::filesystem;
using platform::DialogControlKind;
using platform::DialogEvent;

constexpr char kCaption[] = "My Tickets";
constexpr char kAddCaption[] = "Add Ticket";
// Dialog units.
constexpr int kWidth = 300;
constexpr int kMargin = 8;
constexpr int kListTop = 18;
constexpr int kListHeight = 98;
// The tops chain down from the list: 18 + 98 + 4 puts the total at 120, and 120 + 34 + 4 puts the
// buttons at 158, so a taller list moves what is below it and makes the box grow.
constexpr int kTotalTop = kListTop + kListHeight + 4;
constexpr int kTotalHeight = 34;
constexpr int kButtonsTop = kTotalTop + kTotalHeight + 4;
constexpr int kButtonWidth = 44;
// Has to differ from 1 (Add), 2 (Cancel) and the ids of the number picker, because the listener
// tests it before PickerTakes sees the event.
constexpr int kAddTicketHelpButton = 3;

// The place holds a pointer to the app's own store, so it is built anew for each action and not
// kept.
actions::StorePlace PlaceOf(const app::Application& app) {
  return actions::StorePlace{.file = app.store_path(), .named = false, .in_memory = &app.store()};
}

// Every box of the ledger, Add Ticket's too, has the ledger's help behind its Help button.
void Tell(app::Application& app, const std::string& caption, const std::string& text) {
  platform::Desktop& desktop = app.desktop();
  if (platform::Window* main = desktop.main_window()) {
    app::ShowMessageBox(desktop, *main, caption, text, kCaption);
  }
}

void ShowHelp(app::Application& app) {
  if (platform::Window* main = app.desktop().main_window()) {
    app::ShowCommandHelp(app.desktop(), *main, kCaption);
  }
}

// Puts the view on the list dialog. The selection is held to the last row: with 2 lines left, a
// selected 2 becomes 1, and with no lines it becomes -1. When the ledger cannot be read the list
// is empty and the total says why.
void Refresh(platform::Dialog& dialog, const LedgerView& view, int selected) {
  dialog.SetListItems(kTicketList, view.lines,
                      std::min(selected, static_cast<int>(view.lines.size()) - 1));
  dialog.SetText(kTicketsTotal, view.total);
}

// Runs a change of the ledger; says why when it is refused.
bool Change(app::Application& app, const actions::TicketsRequest& request) {
  const actions::Outcome outcome = actions::RunAction(request, PlaceOf(app));
  // An action's problem is shown as it stands, while the problems of the readers in this code are
  // fragments that get their full stop, and sometimes a lead-in, from the caller.
  if (!outcome.done) Tell(app, kCaption, outcome.problem);
  return outcome.done;
}

// The ticket the Add Ticket dialog holds; nothing, with `problem` naming the value, when it is
// not one.
std::optional<actions::TicketsRequest> TicketOf(const platform::Dialog& dialog,
                                                std::string* problem) {
  return ReadAddTicketForm({.numbers = dialog.EditText(kPickedNumbersField),
                            .first_day = dialog.EditText(kFirstDayField),
                            .draws = dialog.EditText(kDrawsField),
                            .stake = dialog.EditText(kStakeField)},
                           problem);
}

// Opens Add Ticket over the main window and returns at once; the listener does the rest. It keeps
// a reference to `list`, so the list dialog has to stay open for as long as this one.
void ShowAddTicket(app::Application& app, platform::Dialog& list) {
  platform::Desktop& desktop = app.desktop();
  platform::Window* main = desktop.main_window();
  if (main == nullptr) return;
  const int first_day = tickets::NextDrawDay(app.store());
  platform::Dialog& dialog = desktop.ShowDialog(
      AddTicketTemplate(exchange::IsoDateOfOffset(first_day), app.store().game()), *main);
  // The picker starts with the last random set, or with nothing picked when LastRandomSet comes
  // back empty.
  SetPicked(dialog, LastRandomSet(app));
  dialog.SetFocusTo(kPickedNumbersField);
  dialog.SetListener([&app, &list](platform::Dialog& shown, const DialogEvent& event) {
    if (event.kind == DialogEvent::Kind::kCancel) return true;
    if (event.kind != DialogEvent::Kind::kButton) return false;
    if (event.id == 2) return true;
    if (event.id == kAddTicketHelpButton) {
      ShowHelp(app);
      return false;
    }
    // The picker gets its own buttons here, before the test for Add, so that a press on the number
    // grid changes the numbers and leaves the dialog open.
    if (PickerTakes(shown, event.id)) return false;
    if (event.id != 1) return false;
    std::string problem;
    // A ticket that does not read is told and the dialog stays with what was typed, so the user
    // can mend one field.
    const std::optional<actions::TicketsRequest> request = TicketOf(shown, &problem);
    if (!request) {
      Tell(app, kAddCaption, "This ticket cannot be kept: " + problem + ".");
      return false;
    }
    // A refusal was already told by Change. Staying open here keeps the entries for another try.
    if (!Change(app, *request)) return false;
    const LedgerView view = ViewOfLedger(app);
    // The view is read after the change, and its last row is selected in place of the row selected
    // before.
    Refresh(list, view, static_cast<int>(view.lines.size()) - 1);
    return true;
  });
}

}  // namespace

// The chooser's answer comes after this function has returned, which is why `kept` is moved into
// the callback. A cancelled, unreadable or refused file never reaches `kept`.
void ChooseKeptPayTable(app::Application& app, std::function<void()> kept) {
  platform::Window* main = app.desktop().main_window();
  if (main == nullptr) return;
  platform::ShowFileChooser(app.desktop(), *main,
                            {.mode = platform::FileChooserOptions::Mode::kOpen,
                             .caption = "Pay Table",
                             .folder = HomeFolder(),
                             .name = "",
                             .help = [&app] { ShowHelp(app); }},
                            [&app, kept = std::move(kept)](const fs::path& file) {
                              actions::TicketsRequest request;
                              request.change = actions::TicketsRequest::Change::kPays;
                              request.pays_name = file.string();
                              std::string problem;
                              const std::optional<std::string> text =
                                  ReadInput(file.string(), "pay table", &problem);
                              // The file is read in full before the action runs, so a read failure
                              // leaves the kept pay table as it was.
                              if (!text) {
                                Tell(app, kCaption, problem + ".");
                                return;
                              }
                              request.pays_text = *text;
                              // `kept` runs only after the change is done, since callers use it to
                              // read the ledger again.
                              if (Change(app, request)) kept();
                            });
}

// Lays out the list dialog from the constants above. The list and the total start empty; Refresh
// fills them once the dialog is shown.
platform::DialogTemplate MyTicketsTemplate() {
  platform::DialogTemplate box;
  box.name = "MYTICKETS";
  box.caption = kCaption;
  box.width = kWidth;
  box.height = kButtonsTop + 14 + 6;
  box.x = (319 - box.width) / 2;
  box.y = 8;
  box.controls.push_back({DialogControlKind::kText, -1,
                          "Your tickets: numbers, first day, draws played of those bought, net",
                          kMargin, 6, kWidth - 2 * kMargin, 8});
  box.controls.push_back({DialogControlKind::kList, kTicketList, "", kMargin, kListTop,
                          kWidth - 2 * kMargin, kListHeight});
  box.controls.push_back({DialogControlKind::kText, kTicketsTotal, "", kMargin, kTotalTop,
                          kWidth - 2 * kMargin, kTotalHeight});
  const struct {
    int id;
    std::string_view text;
  } buttons[] = {
      {kAddTicketButton, "Add..."},      {kRemoveTicketButton, "Remove"},
      {kPayTableButton, "Pay Table..."}, {kShowTicketsPageButton, "Show Page"},
      {kCloseTicketsButton, "Close"},    {kTicketsHelpButton, platform::kHelpButtonText}};
  const int count = static_cast<int>(std::size(buttons));
  // Spreads the buttons over the full inner width: (300 - 16 - 6 * 44) / 5 leaves 4 units between
  // them, so the last one runs from 248 to 292, flush with the right margin. A seventh button at
  // this width would make the gap negative and the buttons overlap.
  const int gap = (kWidth - 2 * kMargin - count * kButtonWidth) / (count - 1);
  int x = kMargin;
  for (const auto& button : buttons) {
    box.controls.push_back({DialogControlKind::kButton, button.id, std::string(button.text), x,
                            kButtonsTop, kButtonWidth, 14});
    x += kButtonWidth + gap;
  }
  return box;
}

// Takes its width from Check Numbers, whose number grid it shares. The height is set last, as it
// depends on how far down the grid for this game reaches.
platform::DialogTemplate AddTicketTemplate(const std::string& first_day, const data::Game& game) {
  platform::DialogTemplate box;
  const int width = CheckNumbersWidth();
  box.name = "ADDTICKET";
  box.caption = kAddCaption;
  box.width = width;
  box.x = (319 - width) / 2;
  box.y = 4;
  // AddNumberPicker returns the position the next controls can follow from; the fields start 4
  // units below it.
  const int fields_top = AddNumberPicker(box, 6, game) + 4;
  // The fields share one row, each label directly followed by its edit box: the day ends at 8 + 38
  // + 52 = 98, Draws runs from 104 to 152 and Stake from 158 to 218. Widening one means moving
  // those to its right.
  const struct {
    int id;
    const char* label;
    std::string text;
    int x;
    int label_width;
    int field_width;
  } fields[] = {{kFirstDayField, "First day:", first_day, kMargin, 38, 52},
                {kDrawsField, "Draws:", "1", kMargin + 96, 26, 22},
                {kStakeField, "Stake:", "1", kMargin + 150, 24, 36}};
  // Labels sit 2 units lower than the 12-unit edit boxes, which centres their 8-unit text on them.
  for (const auto& field : fields) {
    box.controls.push_back(
        {DialogControlKind::kText, -1, field.label, field.x, fields_top + 2, field.label_width, 8});
    box.controls.push_back({DialogControlKind::kEdit, field.id, field.text,
                            field.x + field.label_width, fields_top, field.field_width, 12});
  }
  const int buttons_top = fields_top + 18;
  // The three buttons are placed around the middle of the box, 50 wide and 10 apart: -85 to -35,
  // -25 to 25 and 35 to 85.
  box.controls.push_back(
      {DialogControlKind::kButton, 1, "Add", width / 2 - 85, buttons_top, 50, 14});
  box.controls.push_back(
      {DialogControlKind::kButton, 2, "Cancel", width / 2 - 25, buttons_top, 50, 14});
  box.controls.push_back({DialogControlKind::kButton, kAddTicketHelpButton,
                          std::string(platform::kHelpButtonText), width / 2 + 35, buttons_top, 50,
                          14});
  box.height = buttons_top + 14 + 6;
  return box;
}

// Shows the list and returns while it is open. The listener owns `show_page` from then on and
// refers to `app`, which has to outlive the dialog.
void ShowMyTicketsDialog(app::Application& app,
                         std::function<void(const std::string& page)> show_page) {
  platform::Desktop& desktop = app.desktop();
  platform::Window* main = desktop.main_window();
  if (main == nullptr) return;
  platform::Dialog& dialog = desktop.ShowDialog(MyTicketsTemplate(), *main);
  // Filled before the listener is set, with the first row selected if there is one.
  Refresh(dialog, ViewOfLedger(app), 0);
  dialog.SetFocusTo(kTicketList);
  dialog.SetListener(
      [&app, show_page = std::move(show_page)](platform::Dialog& shown, const DialogEvent& event) {
        // Cancel events close the dialog just as the Close button does; events that are not button
        // presses are ignored.
        if (event.kind == DialogEvent::Kind::kCancel) return true;
        if (event.kind != DialogEvent::Kind::kButton) return false;
        switch (event.id) {
          case kCloseTicketsButton:
            return true;
          case kAddTicketButton:
            ShowAddTicket(app, shown);
            return false;
          case kRemoveTicketButton: {
            // The view is read for its ids: the list holds only text, and row n belongs to ids[n].
            const LedgerView view = ViewOfLedger(app);
            const int selected = shown.ListSelection(kTicketList);
            // Covers no selection as well as an empty or unreadable ledger, where `ids` is empty.
            if (selected < 0 || selected >= static_cast<int>(view.ids.size())) return false;
            actions::TicketsRequest request;
            request.change = actions::TicketsRequest::Change::kRemove;
            request.id = view.ids[static_cast<std::size_t>(selected)];
            // The old row number is used again, so the ticket after the removed one becomes
            // selected, or the new last one when the bottom row went.
            if (Change(app, request)) Refresh(shown, ViewOfLedger(app), selected);
            return false;
          }
          case kPayTableButton:
            // The callback refers to this dialog, so the list has to be open still when the pay
            // table is kept. It redraws every line, as the winnings shown can change with the
            // table, and keeps the selected row.
            ChooseKeptPayTable(app, [&app, &shown] {
              Refresh(shown, ViewOfLedger(app), shown.ListSelection(kTicketList));
            });
            return false;
          case kTicketsHelpButton:
            ShowHelp(app);
            return false;
          case kShowTicketsPageButton: {
            // Asks the action for the page alone: no document form is chosen, and the page comes
            // back in the outcome for `show_page`.
            actions::TicketsRequest request;
            request.document = actions::DocumentForm::kNone;
            request.page.wanted = true;
            const actions::Outcome outcome = actions::RunAction(request, PlaceOf(app));
            if (!outcome.done) {
              Tell(app, kCaption, outcome.problem);
            } else {
              show_page(outcome.page);
            }
            return false;
          }
          default:
            return false;
        }
      });
}

}  // namespace program
