#pragma once
// The application's handlers of the host's coded answers: they turn them into alerts, events and
// stored flags. They belong to the application object but live beside the bridge, which is the only
// caller.
#include "core/SharedTypes.h"
#include "platform/bridge/BridgeTypes.h"

namespace gb {

class AppExecute {
 public:
  static void ExecuteNoNet();
  // Rewards become "EventAdsReward" only once the block puzzle is set up (App::isInitGame): its
  // windows are the listeners.
  static void ExecuteAds(AdsType type, Code code);
  // Uploads the block puzzle's best once, at the first ranking answer.
  static void ExecuteRank();
  static void ExecutePay(Code code);
  static void ExecuteLogin();
  static void ExecuteLogin(Code code);
};

}  // namespace gb
