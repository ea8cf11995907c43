// The box's own GameServices: the shell's shared panels and the host bridge, for one game.
#include "core/LogDebug.h"
#include "engine/scene/SceneManager.h"
#include "persistence/Purse.h"
#include "platform/bridge/AdManager.h"
#include "platform/promotion/CloseAdsWindowCtrl.h"
#include "shell/BackHome.h"
#include "shell/ComSetCtrl.h"
#include "shell/CommTip.h"
#include "shell/CommonFailPanel.h"
#include "shell/GameCatalogue.h"
#include "shell/GameServices.h"
#include "shell/Util.h"

namespace gb {
namespace {

class BoxServices final : public GameServices {
 public:
  // The game is fixed for the object's life; the calls below pass it on where the shared panel or
  // the advert bridge needs to know which game is asking.
  explicit BoxServices(GameType game) : game_(game) {}

  GameType Game() const override { return game_; }
  // BoxPurse takes no game, so coins are not kept apart per game.
  Purse& CoinPurse() override { return BoxPurse(); }

  void ShowRewardAd(AdType type, std::function<void()> onReward) override {
    const GameEntry* entry = FindGame(game_);
    // Both checks must come before adGame is dereferenced below. When either fails, onReward is
    // dropped without being called, so the game must not wait for it.
    if (entry == nullptr || !entry->adGame) {
      LogDebug::LogError("GameServices", std::string(GameTypeName(game_)) +
                                             " has no advert game; no rewarded advert shown");
      return;
    }
    AdManager::Inst().ShowRewardAd(*entry->adGame, type, std::move(onReward));
  }
  void ShowInsert() override { AdManager::Inst().ShowInsert(game_); }
  void ShowRank() override { AdManager::Inst().ShowRank(game_); }
  void PostScore(int score) override { AdManager::Inst().PostScore(game_, score); }
  void BuryPoint(std::string_view point) override { AdManager::Inst().BuryPoint(point); }
  void GameStart() override { AdManager::Inst().GameStart(game_); }
  void GameEnd() override { AdManager::Inst().GameEnd(game_); }

  void ShowTipKey(std::string_view key) override { Util::ShowTip(key); }
  // Takes finished text, where ShowTipKey takes a text key. A null parent puts the chip under the
  // UI root.
  void ShowTip(std::string_view text, engine::Node* parent) override {
    CommTip::ShowPanel(text, parent != nullptr ? parent : Util::GetRoot());
  }
  void ShowQuestion(std::string_view key, std::function<void()> onConfirm,
                    std::function<void()> onCancel) override {
    Util::OpenTipBox(game_, key, std::move(onConfirm), std::move(onCancel));
  }
  void ShowCoinShortage() override { Util::ShowCoinTip(game_); }
  void ShowShop() override { Util::ShowShop(); }
  void ShowSettings() override { ComSetCtrl::Open(SetType::Game, game_); }
  // The returned pointer is not kept: SetPanel has taken the tree, and the panel closes itself
  // from its own buttons.
  void ShowBackHome() override { BackHome::Open(game_); }
  void ShowFailPanel() override { CommonFailPanel::Open(game_); }
  void ShowCloseAds() override { CloseAdsWindowCtrl::Show(true, {}); }
  void SwitchBgMusic(int emptyCells) override { Util::SwitchBgMusic(emptyCells); }
  // Loads the scene directly; asking first, pausing tweens and choosing the scene by channel
  // belong to BackHome.
  void LoadHome() override { engine::MainScenes().Load("Home"); }

 private:
  GameType game_;
};

}  // namespace

// BoxServices is local to this source, so callers get it here, as a GameServices they own.
std::unique_ptr<GameServices> MakeBoxServices(GameType game) {
  return std::make_unique<BoxServices>(game);
}

}  // namespace gb
