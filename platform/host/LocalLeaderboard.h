#pragma once
// The desktop host's leaderboard: the best scores this player has posted, per game, kept in a small
// JSON file. A file that cannot be read as one is logged and copied aside before anything is
// written over it; if even the copy fails, the board stays in memory and the file is left alone.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/DesktopHostUi.h"

namespace gb {

class LocalLeaderboard {
 public:
  static constexpr std::size_t kKeptPerGame = 10;

  explicit LocalLeaderboard(std::filesystem::path file);

  // Whether a lower score ranks higher in `game` (solve times); the box says so per game.
  using LowerIsBetter = std::function<bool(std::string_view game)>;
  static void SetRankOrder(LowerIsBetter lowerIsBetter);

  // Keeps the score when it is among the best of its game, then writes the file. Equal scores keep
  // the order they were posted in.
  void Post(std::string_view game, int score, std::string when);
  std::vector<LeaderboardEntry> Best(std::string_view game);

  const std::filesystem::path& File() const { return file_; }

 private:
  struct Score {
    int score;
    std::string when;
  };
  using Games = std::map<std::string, std::vector<Score>, std::less<>>;

  // The games of a well-formed file; nullopt with `why` set otherwise.
  static std::optional<Games> Decode(const std::string& bytes, std::string& why);
  void EnsureLoaded();
  void SetAsideDamaged(std::string_view why);
  void Save() const;
  // Whether `a` ranks above `b` in `game`.
  static bool Better(std::string_view game, int a, int b);

  std::filesystem::path file_;
  bool loaded_ = false;
  bool mayWrite_ = true;
  Games games_;
};

}  // namespace gb
