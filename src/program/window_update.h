#pragma once

#include "app/application.h"
#include "program/window_exchange.h"

namespace program {

// "Update Results...": asks for the game's results address (the one kept for the store filled
// in), fetches it away from the event loop while a box shows its progress with Cancel, keeps
// the address for the next update, and hands the file to the import's questions, as a file
// chosen from the disk goes.
void UpdateResults(app::Application& app, WindowExchange& exchange);

}  // namespace program
