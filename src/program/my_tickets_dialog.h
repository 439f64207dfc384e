#pragma once

#include <functional>
#include <string>

#include "app/application.h"
#include "platform/ui/dialog_template.h"

namespace program {

// The button and control ids of the dialogs, for their scripts and tests.
inline constexpr int kAddTicketButton = 1;  // the default button
inline constexpr int kCloseTicketsButton = 2;
inline constexpr int kRemoveTicketButton = 10;
inline constexpr int kPayTableButton = 11;
inline constexpr int kShowTicketsPageButton = 12;
inline constexpr int kTicketsHelpButton = 13;
inline constexpr int kTicketList = 300;
inline constexpr int kTicketsTotal = 301;
inline constexpr int kFirstDayField = 210;
inline constexpr int kDrawsField = 211;
inline constexpr int kStakeField = 212;

// "My Tickets...": the tickets kept beside the store as a list (numbers, first day, played of
// bought, net), the total line against chance, and Add..., Remove, Pay Table..., Show Page,
// Close and Help. Add... asks for a ticket on the number grid of Check Numbers, with its first day,
// draws and stake; Pay Table... picks the file with the file chooser; Show Page runs `show_page`
// with the page of `tickets --html`. Every change goes through the tickets action, under the
// store's lock, and the list shows it at once.
void ShowMyTicketsDialog(app::Application& app,
                         std::function<void(const std::string& page)> show_page);

// Pay Table...: the file chooser, then the file kept as the game's pay table beside the store
// through the tickets action; `kept` runs once it is kept, a refusal is said in a message box.
void ChooseKeptPayTable(app::Application& app, std::function<void()> kept);

// The templates, for their tests: the list's room fits `lines` lines.
platform::DialogTemplate MyTicketsTemplate();
platform::DialogTemplate AddTicketTemplate(const std::string& first_day,
                                           const data::Game& game = data::BuiltInGame());

}  // namespace program
