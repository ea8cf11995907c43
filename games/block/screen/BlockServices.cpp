/*
 * Finds the services for a unit by asking GameScene::Of for the scene its node lives in. When
 * there is none, it logs an error and hands out one shared set that does nothing, so callers get a
 * reference and need no null check. StoreOf builds on the same lookup and wraps the purse of
 * whichever set was found.
 */
#include "games/block/screen/BlockServices.h"

#include "engine/base/Log.h"
#include "persistence/Purse.h"
#include "shell/GameScene.h"

namespace gb::block {
namespace {

// Stands in when a unit is shown outside the block puzzle's screen: nothing reaches the host.
class NoServices final : public GameServices {
 public:
  GameType Game() const override { return GameType::Tetris; }
  Purse& CoinPurse() override { return BoxPurse(); }
  // The reward callback is dropped uncalled, so a caller waiting for it gets no reward.
  void ShowRewardAd(AdType, std::function<void()>) override {}
  void ShowInsert() override {}
  void ShowRank() override {}
  void PostScore(int) override {}
  void BuryPoint(std::string_view) override {}
  void GameStart() override {}
  void GameEnd() override {}
  void ShowTipKey(std::string_view) override {}
  void ShowTip(std::string_view, engine::Node*) override {}
  void ShowQuestion(std::string_view, std::function<void()>, std::function<void()>) override {}
  void ShowCoinShortage() override {}
  void ShowShop() override {}
  void ShowSettings() override {}
  void ShowBackHome() override {}
  void ShowFailPanel() override {}
  void ShowCloseAds() override {}
  void SwitchBgMusic(int) override {}
  void LoadHome() override {}
};

}  // namespace

CookieBlockStore StoreOf(const engine::Node& node) {
  return CookieBlockStore(ServicesOf(node).CoinPurse());
}

GameServices& ServicesOf(const engine::Node& node) {
  if (GameScene* scene = GameScene::Of(node)) return scene->Services();
  engine::LogError("Tetris: a unit outside the block puzzle's screen asked for the box's services");
  // Made on the first miss and kept, so the returned reference outlives the call.
  static NoServices none;
  return none;
}

}  // namespace gb::block
