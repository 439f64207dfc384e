#pragma once

#include <functional>
#include <string>

#include "app/application.h"

namespace program {

// Opens a card's page where the host can: the desktop's browser, or the web page's new tab.
using CardPageOpener = std::function<void(app::Application& app, const std::string& page)>;

// The card of `number` over the whole history, in its dialog over the window in front; Show Page
// hands the card's page to `open_page`.
void ShowNumberCard(app::Application& app, int number, const CardPageOpener& open_page);

// "Number Card...": asks for the number, starting at the tested one, then shows its card.
void AskAndShowNumberCard(app::Application& app, const CardPageOpener& open_page);

}  // namespace program
