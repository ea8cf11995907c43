#pragma once
// The desktop host's leaderboard: this player's best posted scores for one game.
#include <string>
#include <vector>

#include "platform/host/DesktopHostUi.h"
#include "shell/ShellPanel.h"

namespace gb {

class LeaderboardPanel : public ShellPanel {
 public:
  LeaderboardPanel(std::string game, std::vector<LeaderboardEntry> entries);
  std::string_view TypeName() const override { return "LeaderboardPanel"; }
  static LeaderboardPanel* Show(engine::Node& layer, std::string_view game,
                                const std::vector<LeaderboardEntry>& entries);

 protected:
  void OnOpen() override;

 private:
  std::string game_;
  std::vector<LeaderboardEntry> entries_;
};

}  // namespace gb
