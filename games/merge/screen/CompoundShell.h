#pragma once
// What the sliding merge screen asks of the box around it: the shared short tip and panels, the
// back-home question, and the host bridge (adverts, ranking, analytics, game start and end). The
// screen talks to the box only through this, so tests give a recording double.
#include <functional>
#include <string>
#include <string_view>

#include "core/SharedTypes.h"

namespace engine {
class Node;
}

namespace gb {

class CompoundShell {
 public:
  virtual ~CompoundShell() = default;

  // A short message over `parent` that rises and goes by itself.
  virtual void ShowTip(const std::string& text, engine::Node& parent) = 0;
  // The failure panel of the game that just ended.
  virtual void ShowFailPanel() = 0;
  virtual void ShowShop() = 0;
  virtual void ShowSettings() = 0;  // opened from inside the game
  virtual void ShowBackHome() = 0;
  virtual void ShowRank() = 0;
  // `onReward` runs once, when the advert has been watched to the end.
  virtual void ShowRewardAd(AdType type, std::function<void()> onReward) = 0;
  virtual void BuryPoint(std::string_view point) = 0;
  virtual void GameStart() = 0;
  virtual void GameEnd() = 0;
};

}  // namespace gb
