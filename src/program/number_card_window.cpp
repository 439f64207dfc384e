/*
 * Connects the card dialogs to the application: takes a number, or asks for one, works out its
 * card from the app's store and shows it. Show Page runs the card page action and hands the page
 * to the caller's opener.
 */
#include "program/number_card_window.h"

#include "app/message_box.h"
#include "card/store_card.h"
#include "program/actions/action_table.h"
#include "program/number_card_dialog.h"

namespace program {
namespace {

// Prefers the window with the focus, so a new box opens over what the user is working in. Null
// when there is no main window either.
platform::Window* Owner(app::Application& app) {
  platform::Desktop& desktop = app.desktop();
  return desktop.focus_window() != nullptr ? desktop.focus_window() : desktop.main_window();
}

void ShowCardPage(app::Application& app, int number, const CardPageOpener& open_page) {
  const actions::StorePlace place{
      .file = app.store_path(), .named = false, .in_memory = &app.store()};
  const actions::Outcome outcome = actions::RunAction(actions::CardPageRequest(number), place);
  // Looked up now, not passed in, because this runs on a later button press when the focus may
  // have moved.
  platform::Window* owner = Owner(app);
  if (!outcome.done) {
    if (owner != nullptr) {
      app::ShowMessageBox(app.desktop(), *owner, kNumberCardTopic, outcome.problem,
                          kNumberCardTopic);
    }
    return;
  }
  open_page(app, outcome.page);
}

}  // namespace

void ShowNumberCard(app::Application& app, int number, const CardPageOpener& open_page) {
  platform::Window* owner = Owner(app);
  if (owner == nullptr) return;
  std::string problem;
  // The card is worked out before a dialog opens, over a default DrawSpan; a failure ends in a
  // message box.
  const std::optional<model::NumberCard> card =
      card::CardOfStore(app.store(), number, data::DrawSpan{}, &problem);
  if (!card) {
    app::ShowMessageBox(app.desktop(), *owner, kNumberCardTopic,
                        "There is no card to show: " + problem + ".", kNumberCardTopic);
    return;
  }
  // The opener and the number are copied into the callback, which runs after this function has
  // returned.
  ShowNumberCardDialog(app.desktop(), *owner, *card,
                       [&app, number, open_page] { ShowCardPage(app, number, open_page); });
}

void AskAndShowNumberCard(app::Application& app, const CardPageOpener& open_page) {
  platform::Window* owner = Owner(app);
  if (owner == nullptr) return;
  // The field starts at the app's tested number, and the game's pool sets the highest one
  // accepted.
  AskCardNumber(app.desktop(), *owner, app.state().tested_number, app.store().game().pool,
                [&app, open_page](int number) { ShowNumberCard(app, number, open_page); });
}

}  // namespace program
