/*
 * Turns an advert-kind number into a host method name and passes that number on as the only text
 * argument; with no host, nothing is sent.
 */
#include "platform/bridge/HuaWeiAdsManager.h"

#include <string>
#include <string_view>

#include "core/SharedTypes.h"

namespace gb {

namespace {

std::string_view MethodFor(int type) {
  switch (type) {
    case static_cast<int>(AdsType::Banner):
      return "showBannerAds";
    case static_cast<int>(AdsType::Inter):
      return "showInterAds";
    case static_cast<int>(AdsType::Splash):
      return "showSplashAds";
    default:
      return "showRewardAds";
  }
}

}  // namespace

HuaWeiAdsManager& HuaWeiAdsManager::Inst() {
  // Allocated once and never deleted, so it outlives the other statics.
  static auto* inst = new HuaWeiAdsManager();
  return *inst;
}

void HuaWeiAdsManager::ShowAds(int type) {
  if (auto host = Jo.Get("ShowAds:出现问题")) host->Call(MethodFor(type), {std::to_string(type)});
}

}  // namespace gb
