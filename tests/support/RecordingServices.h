#pragma once
// A GameServices that records what a game asked of the box. The record is kept by the test, so it
// outlives the screen that used the services.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "persistence/Purse.h"
#include "shell/GameServices.h"

namespace gb::test {

struct ServicesRecord {
  std::vector<std::string> calls;   // "shop", "settings", "home", "rank", "gameStart", ...
  std::vector<std::string> tips;    // texts of ShowTip and keys of ShowTipKey
  std::vector<std::string> points;  // analytics points
  std::vector<int> postedScores;
  std::vector<AdType> rewardAds;
  std::vector<int> musicSwitches;
  std::function<void()> pendingReward;  // the last rewarded advert's payment, not yet made
  std::function<void()> pendingConfirm, pendingCancel;  // the last question box's answers
  int failPanels = 0;

  // Pays the pending rewarded advert, as a host does when it was watched; false when none.
  bool PayReward();
  int Count(const std::string& call) const;
};

class RecordingServices final : public GameServices {
 public:
  RecordingServices(GameType game, ServicesRecord& record) : game_(game), r_(record) {}

  GameType Game() const override { return game_; }
  // The key store's purse: a screen test reads what was paid where a player's purse is.
  Purse& CoinPurse() override { return BoxPurse(); }
  void ShowRewardAd(AdType type, std::function<void()> onReward) override;
  void ShowInsert() override { r_.calls.push_back("insert"); }
  void ShowRank() override { r_.calls.push_back("rank"); }
  void PostScore(int score) override { r_.postedScores.push_back(score); }
  void BuryPoint(std::string_view point) override { r_.points.emplace_back(point); }
  void GameStart() override { r_.calls.push_back("gameStart"); }
  void GameEnd() override { r_.calls.push_back("gameEnd"); }
  void ShowTipKey(std::string_view key) override { r_.tips.emplace_back(key); }
  void ShowTip(std::string_view text, engine::Node*) override { r_.tips.emplace_back(text); }
  void ShowQuestion(std::string_view key, std::function<void()> onConfirm,
                    std::function<void()> onCancel) override;
  void ShowCoinShortage() override { r_.calls.push_back("coinShortage"); }
  void ShowShop() override { r_.calls.push_back("shop"); }
  void ShowSettings() override { r_.calls.push_back("settings"); }
  void ShowBackHome() override { r_.calls.push_back("home"); }
  void ShowFailPanel() override { ++r_.failPanels; }
  void ShowCloseAds() override { r_.calls.push_back("closeAds"); }
  void SwitchBgMusic(int emptyCells) override { r_.musicSwitches.push_back(emptyCells); }
  void LoadHome() override { r_.calls.push_back("loadHome"); }

 private:
  GameType game_;
  ServicesRecord& r_;
};

inline std::unique_ptr<GameServices> Recording(GameType game, ServicesRecord& record) {
  return std::make_unique<RecordingServices>(game, record);
}

}  // namespace gb::test
