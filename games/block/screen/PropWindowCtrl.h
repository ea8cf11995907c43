#pragma once
// Buying one use of a prop: 300 coins, or a rewarded advert (free once the ad removal is bought).
// Exactly one grant per opening; a grant closes the window and arms the board for the hammer and
// the added square. Closed from the rescue window, it goes back there.
#include "core/BusListeners.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "games/block/screen/BlockWindowData.h"
#include "ui/manager/UIWindow.h"

namespace gb {

class PropWindowCtrl : public UIWindow {
 public:
  using UIBase::Enable;
  static PropWindowCtrl* Show(const PropData& data);

  void Init(const PropData& data);
  void Disable() override;
  const ComponentPathTable* ComponentPaths() const override;

  void OnClickGoldCoin();
  void OnClickAdvert();
  void OnClickFree();
  void OnClickClose();
  void OnEventAdsReward(AdsType type);
  void OnEventUpdateCoin();

  const PropData& Data() const { return data; }

  engine::Label* TxtTitle = nullptr;
  engine::Label* TxtName = nullptr;
  engine::Label* TxtDesc = nullptr;
  engine::Sprite* ImgProp = nullptr;
  engine::Button* BtnGoldCoin = nullptr;
  engine::Label* TxtPrice = nullptr;
  engine::Label* TxtContinue = nullptr;
  engine::Button* BtnFree = nullptr;
  engine::Label* TxtFree = nullptr;
  engine::Button* BtnBuyFree = nullptr;
  engine::Label* TxtBuyFree = nullptr;
  engine::Button* BtnClose = nullptr;

 private:
  // The prop is granted: play resumes with it.
  void Grant(const PropData& paid, GetRewardType rewardType, int opening);
  AdsType RewardAdsType() const;

  PropData data;
  int opening_ = 0;          // counts the window's openings
  int grantedOpening_ = -1;  // the opening that was granted
  BusListeners listeners_;
};
GB_REGISTER_CLASS(PropWindowCtrl, ::gb::UIAttribute("Tetris", "UI/PropWindow"));

namespace block {
// The advert that pays for a prop, its reward kind and its picture.
AdType PropAdType(PropType type);
AdsType PropRewardAdsType(PropType type, bool isGame);
std::string_view PropIconSprite(PropType type);
std::string_view AdTypeName(AdType type);
}  // namespace block

}  // namespace gb
