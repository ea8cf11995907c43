/*
 * Keeps a sorted, capped score list per game in memory, loaded from a JSON file on first use and
 * written back whole after each accepted score. Post and Best both go through EnsureLoaded, which
 * decodes strictly, then sorts and trims. A file that cannot be read or decoded is copied aside
 * and the board starts empty; if the copy fails, mayWrite_ turns false and Save leaves the file
 * untouched.
 */
#include "platform/host/LocalLeaderboard.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "core/LogDebug.h"
#include "engine/base/AtomicFile.h"
#include "engine/base/DamagedFile.h"

namespace gb {

namespace {

using nlohmann::json;

constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

LocalLeaderboard::LowerIsBetter& RankOrder() {
  static LocalLeaderboard::LowerIsBetter order;
  return order;
}

std::optional<int> ScoreOf(const json& entry) {
  if (!entry.is_object() || !entry.contains("score") || !entry["score"].is_number_integer()) {
    return std::nullopt;
  }
  // Read as a wider type first, so that 3000000000 fails the range check instead of being narrowed
  // to some other int.
  auto value = entry["score"].get<long long>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

}  // namespace

std::optional<LocalLeaderboard::Games> LocalLeaderboard::Decode(const std::string& bytes,
                                                                std::string& why) {
  // A name given twice in one object would silently keep only its last list; such a file is
  // refused rather than half read.
  std::vector<std::set<std::string>> open;
  std::string twice;
  // `open` holds one set of names per object or array being parsed; arrays get a set too, so that
  // every end event pops its own start. In {"a":{"x":1},"b":{"x":2}} the two "x" land in different
  // sets and pass, while {"a":1,"a":2} leaves "a" in `twice`.
  json::parser_callback_t noDuplicates = [&](int, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start:
      case json::parse_event_t::array_start:
        open.emplace_back();
        break;
      case json::parse_event_t::object_end:
      case json::parse_event_t::array_end:
        if (!open.empty()) open.pop_back();
        break;
      case json::parse_event_t::key:
        if (!open.empty() && !open.back().insert(parsed.get<std::string>()).second && twice.empty())
          twice = parsed.get<std::string>();
        break;
      default:
        break;
    }
    // True keeps the value; false would drop it from the parsed document.
    return true;
  };
  json doc = json::parse(bytes, noDuplicates, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    why = "not JSON";
    return std::nullopt;
  }
  if (!twice.empty()) {
    why = "\"" + twice + "\" named twice";
    return std::nullopt;
  }
  if (!doc.is_object() || !doc.contains("games") || !doc["games"].is_object()) {
    why = "no \"games\" object";
    return std::nullopt;
  }
  Games games;
  for (const auto& [game, list] : doc["games"].items()) {
    if (!list.is_array()) {
      why = "scores of " + game + " are not a list";
      return std::nullopt;
    }
    auto& scores = games[game];
    for (const auto& entry : list) {
      auto score = ScoreOf(entry);
      // ScoreOf has already refused anything but an object. The contains test must come before the
      // look-up, since operator[] on a const json object requires the key to exist.
      if (!score || !entry.contains("when") || !entry["when"].is_string()) {
        why = "a score of " + game + " is not {score, when}";
        return std::nullopt;
      }
      scores.push_back({*score, entry["when"].get<std::string>()});
    }
  }
  return games;
}

LocalLeaderboard::LocalLeaderboard(std::filesystem::path file) : file_(std::move(file)) {}

// Shared by all boards. Set it before the first Post or Best: lists already loaded are not sorted
// again, and the search in Post needs them in the current order.
void LocalLeaderboard::SetRankOrder(LowerIsBetter lowerIsBetter) {
  RankOrder() = std::move(lowerIsBetter);
}

// Equal scores are not better in either direction, which the sort and the binary search require of
// their comparison. With no order set, the higher score wins.
bool LocalLeaderboard::Better(std::string_view game, int a, int b) {
  const bool lower = RankOrder() && RankOrder()(game);
  return lower ? a < b : a > b;
}

void LocalLeaderboard::EnsureLoaded() {
  if (loaded_) return;
  // Set before reading, so a missing or damaged file is not tried again and a later call cannot
  // replace scores posted since.
  loaded_ = true;
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  auto bytes = engine::ReadFileBytes(file_, kMaxFileBytes);
  if (!bytes) return SetAsideDamaged("unreadable or too large");
  std::string why;
  if (auto games = Decode(*bytes, why)) {
    games_ = std::move(*games);
    for (auto& [name, scores] : games_) {
      const auto& game = name;  // a structured binding cannot be captured before clang 16
      // Post's binary search needs sorted lists, so the order in the file is not relied on.
      // Sorting also has to precede the trim, or good scores could be cut; ties keep their file
      // order.
      std::stable_sort(scores.begin(), scores.end(), [&game](const Score& a, const Score& b) {
        return Better(game, a.score, b.score);
      });
      if (scores.size() > kKeptPerGame) scores.resize(kKeptPerGame);
    }
    return;
  }
  SetAsideDamaged(why);
}

void LocalLeaderboard::SetAsideDamaged(std::string_view why) {
  std::error_code ec;
  auto backup = engine::FreeDamagedPath(file_);
  // A copy, not a move: the damaged original stays in place until the next Save replaces it.
  std::filesystem::copy_file(file_, backup, ec);
  if (ec) {
    mayWrite_ = false;
    LogDebug::LogError("排行榜文件损坏(" + std::string(why) + "): " + file_.string() +
                       ", 备份失败(" + ec.message() + "), 本次运行不写入");
    return;
  }
  LogDebug::LogError("排行榜文件损坏(" + std::string(why) + "): " + file_.string() + ", 已备份到 " +
                     backup.string() + ", 从空榜开始");
}

void LocalLeaderboard::Post(std::string_view game, int score, std::string when) {
  EnsureLoaded();
  auto& scores = games_[std::string(game)];
  // Finds the place after all equal scores, so the earlier one keeps the higher rank: with higher
  // better, posting 40 into 50, 40, 30 gives index 2. In a full list, a score no better than the
  // last lands past the cap and is dropped without a save.
  auto at = std::upper_bound(scores.begin(), scores.end(), score, [game](int s, const Score& kept) {
    return Better(game, s, kept.score);
  });
  if (static_cast<std::size_t>(at - scores.begin()) >= kKeptPerGame) return;
  scores.insert(at, Score{score, std::move(when)});
  if (scores.size() > kKeptPerGame) scores.resize(kKeptPerGame);
  Save();
}

std::vector<LeaderboardEntry> LocalLeaderboard::Best(std::string_view game) {
  EnsureLoaded();
  std::vector<LeaderboardEntry> entries;
  auto it = games_.find(game);
  if (it == games_.end()) return entries;
  int rank = 0;
  // Ranks follow position, so tied scores get successive numbers.
  for (const auto& s : it->second) entries.push_back({++rank, s.score, s.when});
  return entries;
}

void LocalLeaderboard::Save() const {
  if (!mayWrite_) {
    LogDebug::LogError("排行榜未保存: 损坏的文件没有备份, 保留原样 " + file_.string());
    return;
  }
  json games = json::object();
  for (const auto& [game, scores] : games_) {
    json list = json::array();
    for (const auto& s : scores) list.push_back({{"score", s.score}, {"when", s.when}});
    games[game] = std::move(list);
  }
  json doc = {{"games", std::move(games)}};
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  engine::WriteFileAtomic(file_, doc.dump(2) + "\n");
}

}  // namespace gb
