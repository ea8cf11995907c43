// A seventh game beside the six: its card is on the home's second page, a touch opens it, its coin
// reaches the purse and its save is continued from the home.
#include <gtest/gtest.h>

#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "persistence/GameDataManager.h"
#include "persistence/Purse.h"
#include "shell/GameCatalogue.h"
#include "shell/HomeManager.h"
#include "shell/HomeTip.h"
#include "shell/PageView.h"
#include "tests/counter_game/game/CounterScene.h"
#include "tests/shell/ShellFixture.h"

namespace {

using gb::counter::CounterScene;
using gb::counter::kCounterGame;

class SeventhGame : public shelltest::ShellFixture {
 protected:
  SeventhGame() {
    // As the program does with every registered game.
    for (const gb::GameEntry& game : gb::GameCatalogue())
      engine::MainScenes().Register(std::string(game.scene), game.makeScene);
  }
  static const gb::HomeView& View() { return gb::HomeManager::Inst()->View(); }
  static std::size_t CardOf(gb::GameType type) {
    for (std::size_t i = 0; i < View().Games.size(); ++i)
      if (View().Games[i]->type == type) return i;
    return View().Games.size();
  }
  // A touch as the player makes it: press and release on the node.
  static void Touch(engine::Node& node) {
    const engine::Vec2 at = node.WorldPosition();
    engine::InputRouter& input = engine::MainScenes().Input();
    ASSERT_EQ(input.HitTest(at), &node);
    ASSERT_TRUE(input.Press(at));
    input.Release(at);
    Frame();
  }
  void OpenFromItsCard() {
    Open("Home");
    Run(2.0);  // the cards have flown in
    View().pageView->NextPage();
    Run(1.0);
    Touch(View().GameButton[CardOf(kCounterGame)]->GetNode());
  }
  static CounterScene& Counter() {
    auto* scene = dynamic_cast<CounterScene*>(engine::MainScenes().Current());
    EXPECT_NE(scene, nullptr);
    return *scene;
  }
};

TEST_F(SeventhGame, ItsCardOpensItItsCoinReachesThePurseAndItsSaveIsContinued) {
  EXPECT_EQ(gb::GameCatalogue().size(), 7u);
  EXPECT_EQ(gb::GameTypeName(kCounterGame), "Counter");
  Open("Home");
  const std::size_t card = CardOf(kCounterGame);
  ASSERT_LT(card, View().Games.size());
  EXPECT_EQ(card / 4, 1u) << "the seventh card is on the second page";
  EXPECT_EQ(View().pageView->PageCount(), 2);

  OpenFromItsCard();
  Run(2.0);
  ASSERT_EQ(engine::MainScenes().CurrentName(), "Counter");
  const int before = gb::BoxPurse().Coins();
  Touch(*Counter().Root().Find("AddCoin"));
  Touch(*Counter().Root().Find("AddCoin"));
  EXPECT_EQ(gb::BoxPurse().Coins(), before + 2);
  EXPECT_EQ(Counter().Touches(), 2);
  EXPECT_TRUE(gb::GameDataManager::ExistData(kCounterGame));

  OpenFromItsCard();
  auto* question = dynamic_cast<gb::HomeTip*>(gb::ShellPanel::Top());
  ASSERT_NE(question, nullptr) << "a saved counter asks to continue";
  question->OnConfirmClick();
  Run(2.0);
  ASSERT_EQ(engine::MainScenes().CurrentName(), "Counter");
  EXPECT_EQ(Counter().Touches(), 2);
  EXPECT_EQ(Counter().Root().Find("Count")->Get<engine::Label>()->Text(), "2");
}

}  // namespace
