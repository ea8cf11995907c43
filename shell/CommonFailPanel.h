#pragma once
// The failure panel of the sliding merge, star and number games: the score and best, free coins to
// claim (not in the number game), more coins for a rewarded advert, restart, home, ranking and
// shop. Claimed coins fly one by one into the balance.
#include <string_view>
#include <vector>

#include "core/SharedTypes.h"
#include "engine/base/Geometry.h"
#include "engine/scene/NodeHandle.h"
#include "shell/ShellPanel.h"

namespace gb {

class CommonFailPanel : public ShellPanel {
 public:
  std::string_view TypeName() const override { return "CommonFailPanel"; }
  static constexpr std::string_view kTemplate = "BuildOut/Common/Templates/CommonFailPanel";
  static CommonFailPanel* Open(GameType type);

  // Coins a score pays for free: one per thousand points, at least 1 and at most 100.
  static int FreeCoinsFor(int score);

  void Init(GameType type);
  void OnReceiveClick();
  void OnReceiveAgainClick();
  void OnRestartClick();
  void OnHomeClick();
  void OnRankClick();
  void OnShopClick();
  // A lost game has no board to go back to: Escape is the panel's Home.
  void OnEscape() override { OnHomeClick(); }

  GameType gameType = GameType::None;
  int FreeCoin = 0;
  int AdCoin = 0;
  int CurCoin = 0;
  int CurScore = 0;
  int HighestScore = 0;
  // The balance the label shows: the purse less the coins still in flight.
  int ShownCoin() const { return CurCoin; }

 protected:
  void OnOpen() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateCoin();
  void ShowBalance();
  void AddCoins(int coins);
  void FlyCoins(int coins, std::string_view fromAnchor);
  void LaunchCoin(engine::Vec2 from, engine::Vec2 to);
  engine::Node* TakeCoinPicture();
  std::vector<engine::NodeHandle> pool_;
  int inFlight_ = 0;
};

}  // namespace gb
