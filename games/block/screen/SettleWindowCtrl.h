#pragma once
// The end of a game: the saved game goes, the best score is kept, and the coins are paid: the
// score's coins by one tap, the bonus after an advert. Then a new game, home, the shop or the
// ranking.
#include "core/BusListeners.h"
#include "core/SharedTypes.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "games/block/rules/GameOverFlow.h"
#include "games/block/screen/CoinPool.h"
#include "ui/manager/UIWindow.h"

namespace gb {

class SettleWindowCtrl : public UIWindow {
 public:
  using UIBase::Enable;
  static constexpr int GameRewardCoin = 400;
  static constexpr engine::Vec2 kReceiveFrom{-108, -272};
  static constexpr engine::Vec2 kBonusFrom{-148, -131};

  static SettleWindowCtrl* Show();

  void Enable() override;
  void Disable() override;
  const ComponentPathTable* ComponentPaths() const override;

  void OnClickReceive();
  void OnClickBonus();
  void OnClickRestart();
  void OnClickHome();
  void OnClickShop();
  void OnClickRank();
  void OnEventAdsReward(AdsType type);
  void OnEventUpdateCoin();
  void OnEventBuySuccess();

  const block::SettleResult& Result() const { return result_; }

  engine::Label* TxtTitle = nullptr;
  engine::Label* TxtScore = nullptr;
  engine::Label* TxtBest = nullptr;
  engine::Node* GoRecord1 = nullptr;
  engine::Node* GoRecord2 = nullptr;
  engine::Label* TxtGoldCoin = nullptr;
  engine::Node* ImgGoldCoin = nullptr;
  engine::Button* BtnReceive = nullptr;
  engine::Label* TxtReceiveCoins = nullptr;
  engine::Label* TxtReceive = nullptr;
  engine::Button* BtnBonus = nullptr;
  engine::Label* TxtBonusCoins = nullptr;
  engine::Node* ImgAds = nullptr;
  engine::Button* BtnRestart = nullptr;
  engine::Label* TxtRestart = nullptr;
  engine::Button* BtnHome = nullptr;
  engine::Button* BtnShop = nullptr;
  engine::Button* BtnRank = nullptr;
  engine::Button* BtnCloseAds = nullptr;

 private:
  void AddCoins(int n, engine::Vec2 from);
  void PayBonus(int opening);
  void HookButtons();

  block::SettleResult result_;
  block::CoinPool coins_;
  int shownCoins_ = 0;
  int inFlight_ = 0;  // coins stored but not yet landed on the counter
  int opening_ = 0;
  int bonusOpening_ = -1;
  BusListeners listeners_;
};
GB_REGISTER_CLASS(SettleWindowCtrl, ::gb::UIAttribute("Tetris", "UI/SettleWindow"));

}  // namespace gb
