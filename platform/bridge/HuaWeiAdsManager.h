#pragma once
// An advert call by advert-kind number, for hosts that take the AdsType number instead of names.
// The box's own flows go through AdManager.
#include "platform/bridge/HostActivity.h"

namespace gb {

class HuaWeiAdsManager {
 public:
  static HuaWeiAdsManager& Inst();

  // Banner for 11, interstitial for 10, splash for 9, rewarded for any other kind.
  void ShowAds(int type);
  void Reset() { Jo.Forget(); }

 private:
  HuaWeiAdsManager() = default;
  HostLink Jo;
};

}  // namespace gb
