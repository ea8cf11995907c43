#pragma once
// The box's own full-screen promotion: a picture (or the promotion film) for a few seconds with a
// count-down, then a close button. Touching it opens its link; closing it runs the action it was
// shown with, so it can stand in for a rewarded advert.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/NodeHandle.h"
#include "platform/promotion/SelfAdsData.h"

namespace gb {

class SelfAdsCtrl : public engine::Component {
 public:
  std::string_view TypeName() const override { return "SelfAdsCtrl"; }
  static constexpr std::string_view kTemplate = "BuildOut/Common/Templates/SelfAds";
  // Null when the screen has no UI root or the template is missing.
  static SelfAdsCtrl* Show(const SelfAdsData& data, std::function<void()> action = {});
  // The open promotion, or null.
  static SelfAdsCtrl* Current();

  void Init(const SelfAdsData& data);
  void OnMaskClick();
  void OnCloseClick();
  const SelfAdsData& Data() const { return data; }
  int CountShown() const { return count_; }
  float RingFill() const { return fill_; }

  static inline std::function<void()> RewardAction;

 protected:
  void OnDestroy() override;

 private:
  void Wire();
  void StartCountdowns();
  void ShowCount();
  void StepRing();
  void ShowPicture();
  SelfAdsData data;
  int count_ = 0;
  float fill_ = 1;
  int ringSteps_ = 0;
  bool wired_ = false;
  static inline engine::NodeHandle selfAdsCtrl;
  static std::map<std::string, std::string, std::less<>>& PictureCache();
};

}  // namespace gb
