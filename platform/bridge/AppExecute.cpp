/*
 * Turns host results into alerts, events and cookies. The cookies are the only state kept here,
 * and they decide whether a score upload is still due.
 */
#include "platform/bridge/AppExecute.h"

#include "core/App.h"
#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "core/LogDebug.h"
#include "core/StringKey.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "platform/bridge/BridgeUi.h"
#include "platform/bridge/SDKManager.h"

namespace gb {

namespace {

bool UploadHighestScore() {
  return SDKManager::Inst().UploadScore(Cookie::GetStringAsInt(CookieDefs::CookieHighestScore));
}

}  // namespace

void AppExecute::ExecuteNoNet() {
  BridgeUi::Current().ShowAlert(StringKey::NoNet);
}

void AppExecute::ExecuteAds(AdsType type, Code code) {
  if (code == Code::Fail) {
    BridgeUi::Current().ShowAlert(StringKey::AdsFail);
    return;
  }
  // Other codes do nothing, and a reward that arrives before the game is set up is dropped, not
  // queued.
  if (code == Code::Reward && App::isInitGame) {
    LogDebug::Log("发出奖励");
    EventManager::Inst().DispatchEvent(EventDefs::EventAdsReward, type);
  }
}

void AppExecute::ExecuteRank() {
  if (Cookie::HasKey(CookieDefs::CookieHighestScoreFlag)) return;
  // The flag promises the upload happened, so it is written only once the score went out.
  if (UploadHighestScore()) Cookie::SetString(CookieDefs::CookieHighestScoreFlag, "1");
}

// Show differs from Reward only by its alert, since it falls through to the same cookie and event.
// Fail, Cancel, Click and PostScore all end in the failure alert and leave CookieBuy as it was.
void AppExecute::ExecutePay(Code code) {
  switch (code) {
    case Code::NoBuy:
      Cookie::DeleteKey(CookieDefs::CookieBuy);
      return;
    case Code::Show:
      BridgeUi::Current().ShowAlert(StringKey::PaySuccess);
      [[fallthrough]];
    case Code::Reward:
      // Stored before the event, so that listeners hiding the advert offers read it set.
      Cookie::SetString(CookieDefs::CookieBuy, "1");
      EventManager::Inst().DispatchEvent(EventDefs::EventBuySuccess);
      return;
    default:
      BridgeUi::Current().ShowAlert(StringKey::PayFail);
      return;
  }
}

void AppExecute::ExecuteLogin() {
  Cookie::SetString(CookieDefs::CookieLogin, "1");
}

void AppExecute::ExecuteLogin(Code code) {
  if (code == Code::Fail) return;
  // This test must come before the login cookie is written below, or the first login would look
  // like a repeat and skip the upload.
  if (!Cookie::HasKey(CookieDefs::CookieLogin) && Cookie::HasKey(CookieDefs::CookieHighestScore)) {
    UploadHighestScore();
  }
  ExecuteLogin();
}

}  // namespace gb
