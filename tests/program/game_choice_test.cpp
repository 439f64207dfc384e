// The choice of a game in the window: Game... lists the games, the built-in one first; a chosen
// game's history is shown with its name in the main window's caption; a second start's message
// names the game.
#include "program/game_choice.h"

#include <gtest/gtest.h>

#include <string>

#include "app/main_window.h"
#include "data/game_stores.h"
#include "support/program_fixture.h"

namespace program {
namespace {

const data::Game kLotto{"lotto", 49, 6, 1, 0, 0x48};

class GameChoice : public ::testing::Test {
 protected:
  GameChoice() {
    std::string error;
    EXPECT_TRUE(data::AddGame(program_.store_path(), kLotto, &error)) << error;
  }

  nlohmann::json Dialog() { return program_.State()["dialog"]; }
  std::string Caption() { return program_.State()["windows"][0]["caption"]; }

  test_support::ProgramFixture program_;
};

TEST_F(GameChoice, GameListsTheBuiltInGameFirstWithTheOneShownSelected) {
  ShowGameDialog(program_.app(), program_.store_path());
  const nlohmann::json dialog = Dialog();
  ASSERT_FALSE(dialog.is_null());
  EXPECT_EQ(dialog["caption"], "Game");
  const nlohmann::json& list = dialog["lists"][0];
  ASSERT_EQ(list["items"].size(), 2U);
  EXPECT_EQ(list["items"][0], "daily: 20 of 70, every day, built in; 420 draws");
  EXPECT_EQ(list["items"][1],
            "lotto: 6 of 49 and 1 bonus number, Wednesday and Saturday; no "
            "draws yet");
  EXPECT_EQ(list["selected"], 0);

  // The built-in game is shown already: Show closes the dialog and nothing changes.
  program_.Do("key Enter\n");
  EXPECT_TRUE(Dialog().is_null());
  EXPECT_EQ(program_.State()["game"], "daily");
  EXPECT_EQ(Caption(), app::kMainCaption);
}

TEST_F(GameChoice, ShowOfAnotherGameShowsItsHistoryWithItsNameInTheCaption) {
  ShowGameDialog(program_.app(), program_.store_path());
  program_.Do("key Down\nkey Enter\n");
  EXPECT_TRUE(Dialog().is_null());
  const nlohmann::json state = program_.State();
  EXPECT_EQ(state["game"], "lotto");
  EXPECT_EQ(state["total_draws"], 0);
  EXPECT_EQ(Caption(), std::string(app::kMainCaption) + " - lotto");
  // The dialog opens on the game shown.
  ShowGameDialog(program_.app(), program_.store_path());
  EXPECT_EQ(Dialog()["lists"][0]["selected"], 1);
}

TEST_F(GameChoice, TheWindowShowsAnotherStoreWithItsGameInTheCaptionAndGoesBack) {
  std::string warning;
  program_.app().ShowStore(data::GameStorePath(program_.store_path(), "lotto"), &warning);
  EXPECT_EQ(warning, "");
  nlohmann::json state = program_.State();
  EXPECT_EQ(state["game"], "lotto");
  EXPECT_EQ(state["total_draws"], 0);
  EXPECT_EQ(Caption(), std::string(app::kMainCaption) + " - lotto");

  // Back to the built-in game by its name, as Game... or a second start asks.
  EXPECT_TRUE(ShowGameInWindow(program_.app(), program_.store_path(), "daily"));
  state = program_.State();
  EXPECT_EQ(state["game"], "daily");
  EXPECT_EQ(state["total_draws"], 420);
  EXPECT_EQ(Caption(), app::kMainCaption);
}

TEST_F(GameChoice, AnUnknownGameOrAnOpenScreenIsSaidInABoxAndNothingChanges) {
  EXPECT_FALSE(ShowGameInWindow(program_.app(), program_.store_path(), "nope"));
  EXPECT_NE(Dialog()["texts"][0].get<std::string>().find("there is no game nope"),
            std::string::npos);
  program_.Do("key Enter\npress 1000\n");
  EXPECT_FALSE(ShowGameInWindow(program_.app(), program_.store_path(), "daily"));
  EXPECT_NE(Dialog()["texts"][0].get<std::string>().find("Go back to the main window first"),
            std::string::npos);
  EXPECT_EQ(program_.State()["game"], "daily");
}

TEST(SecondStart, NamesTheGameInItsMessage) {
  EXPECT_EQ(SecondStartMessage("lotto"), "game lotto");
  EXPECT_EQ(GameOfSecondStart("game lotto"), "lotto");
  EXPECT_EQ(GameOfSecondStart(""), "");
  EXPECT_EQ(GameOfSecondStart("raise"), "");
}

}  // namespace
}  // namespace program
