#pragma once

#include <functional>

#include "model/number_card.h"
#include "platform/ui/desktop.h"
#include "platform/ui/dialog_template.h"

namespace program {

// The button ids of the card dialog: Show Page is the default.
inline constexpr int kShowCardPageButton = 1;
inline constexpr int kCloseCardButton = 2;
inline constexpr int kCardHelpButton = 3;

// The topic of the card's help, resources::FindCommandHelp's, and the asking dialog's caption.
inline constexpr char kNumberCardTopic[] = "Number Card";

// A number's card as a dialog drawn as ours are: the headline and the main figures as short
// lines, then Show Page, Close and Help. `show_page` runs on Show Page; the dialog stays open until
// Close, Escape or its system menu's Close.
void ShowNumberCardDialog(platform::Desktop& desktop, platform::Window& owner,
                          const model::NumberCard& card, std::function<void()> show_page);

// The dialog's template, laid out for the room of a desktop `desktop_height` pixels high.
platform::DialogTemplate NumberCardTemplate(const model::NumberCard& card, int desktop_height);

// "Number Card...": asks for a number of 1..`pool` in a field that starts at `suggested`; OK runs
// `chosen` with it once it is one, a bad one is said in a message box and the dialog stays;
// Help shows the card's help over it.
void AskCardNumber(platform::Desktop& desktop, platform::Window& owner, int suggested, int pool,
                   std::function<void(int)> chosen);

}  // namespace program
