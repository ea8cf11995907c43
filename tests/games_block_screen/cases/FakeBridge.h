/*
 * Each override appends its argument to a list or raises a counter in a Calls record supplied by
 * the test, so a test can read afterwards what the screens asked for while no real panel or advert
 * runs. ShowRewardAd also keeps the reward callback there, which lets the test choose the moment
 * the advert pays.
 */
#pragma once
// The host and shared panels as the block puzzle's screens see them, recorded; adverts pay when
// the test says so.
#include <functional>
#include <string>
#include <vector>

#include "games/block/screen/BlockBridge.h"

namespace gb::block::test {

class FakeBridge final : public BlockBridge {
 public:
  struct Calls {
    std::vector<AdType> rewardAds;
    std::vector<std::string> tips;
    std::vector<std::string> points;
    std::vector<std::string> postedScores;
    std::vector<int> music;
    int inserts = 0;
    int ranks = 0;
    int shops = 0;
    int settings = 0;
    int backHome = 0;
    int closeAds = 0;
    int homes = 0;
    int gameStarts = 0;
    int gameEnds = 0;
    // Empty until the first ShowRewardAd, and calling an empty std::function throws, so check
    // rewardAds first. A later advert replaces the callback.
    std::function<void()> pendingReward;
  };

  // Keeps only a reference, so the record must outlive the bridge.
  explicit FakeBridge(Calls& calls) : calls_(calls) {}

  void ShowRewardAd(AdType type, std::function<void()> onReward) override {
    calls_.rewardAds.push_back(type);
    calls_.pendingReward = std::move(onReward);
  }
  void ShowInsert() override { ++calls_.inserts; }
  void ShowRank() override { ++calls_.ranks; }
  void PostScore(const std::string& score) override { calls_.postedScores.push_back(score); }
  void BuryPoint(const std::string& text) override { calls_.points.push_back(text); }
  void GameStart() override { ++calls_.gameStarts; }
  void GameEnd() override { ++calls_.gameEnds; }
  void ShowTip(std::string_view key) override { calls_.tips.emplace_back(key); }
  void ShowShop() override { ++calls_.shops; }
  void ShowSettings() override { ++calls_.settings; }
  void ShowBackHome() override { ++calls_.backHome; }
  void ShowCloseAds() override { ++calls_.closeAds; }
  void SwitchBgMusic(int emptyCells) override { calls_.music.push_back(emptyCells); }
  void LoadHome() override { ++calls_.homes; }

 private:
  Calls& calls_;
};

}  // namespace gb::block::test
