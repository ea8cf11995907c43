/*
 * Keeps the callbacks a game hands over instead of calling them, so the test decides when an
 * advert pays or a question is answered.
 */
#include "tests/support/RecordingServices.h"

#include <algorithm>

namespace gb::test {

bool ServicesRecord::PayReward() {
  if (!pendingReward) return false;
  // The slot is emptied before the call, so a payment that asks for another advert can store its
  // callback without losing it.
  auto pay = std::move(pendingReward);
  pendingReward = nullptr;
  pay();
  return true;
}

int ServicesRecord::Count(const std::string& call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void RecordingServices::ShowRewardAd(AdType type, std::function<void()> onReward) {
  r_.rewardAds.push_back(type);
  r_.pendingReward = std::move(onReward);
}

void RecordingServices::ShowQuestion(std::string_view key, std::function<void()> onConfirm,
                                     std::function<void()> onCancel) {
  r_.calls.push_back("question " + std::string(key));
  r_.pendingConfirm = std::move(onConfirm);
  r_.pendingCancel = std::move(onCancel);
}

}  // namespace gb::test
