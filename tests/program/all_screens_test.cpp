// The table of screens: one row each, and no two rows, nor a row and another button of the main
// window, sharing an id that scripts and menus press.
#include "program/all_screens.h"

#include <gtest/gtest.h>

#include <set>

#include "app/screen_state.h"
#include "resources/command_ids.h"
#include "resources/dialog_resources.h"
#include "resources/menu_resources.h"

namespace program {
namespace {

TEST(AllScreens, EveryScreenHasOneRowAndTheFirstLevelOnesAButtonAndAHelpTopic) {
  const app::ScreenTable table = AllScreens();
  std::set<int> states;
  std::set<int> buttons = {resources::kExitProgramButton};
  std::set<int> help_commands;
  for (const app::ScreenRow& row : table.rows()) {
    SCOPED_TRACE(row.caption);
    EXPECT_TRUE(states.insert(row.state).second) << "a second row of state " << row.state;
    EXPECT_TRUE(row.factory);
    EXPECT_FALSE(row.caption.empty());
    // Its menu bar is a resource holding its own help item, whose topic is a dialog.
    const platform::MenuTemplate* menu = resources::FindMenuTemplate(row.menu);
    ASSERT_NE(menu, nullptr) << row.menu;
    EXPECT_FALSE(platform::Menu::FromTemplate(*menu)->PathTo(row.menu_help).empty());
    EXPECT_FALSE(resources::HelpDialogFor(row.menu_help).empty());
    if (row.second_level()) {
      EXPECT_FALSE(row.button);
      EXPECT_EQ(row.help_command, 0);
      const app::ScreenRow* selector = table.Find(row.opened_over);
      ASSERT_NE(selector, nullptr);
      EXPECT_FALSE(selector->second_level());
      EXPECT_EQ(table.OpenedOver(row.opened_over), &row) << "one screen over each selector";
      continue;
    }
    ASSERT_TRUE(row.button);
    EXPECT_TRUE(buttons.insert(row.button->id).second) << "button id " << row.button->id;
    EXPECT_EQ(table.FindByButton(row.button->id), &row);
    EXPECT_TRUE(help_commands.insert(row.help_command).second);
    EXPECT_FALSE(resources::HelpDialogFor(row.help_command).empty());
  }
  EXPECT_EQ(states.size(), static_cast<std::size_t>(app::kDataEntryScreen));
  EXPECT_EQ(table.Find(app::kMainScreen), nullptr);
}

}  // namespace
}  // namespace program
