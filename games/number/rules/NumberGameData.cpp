/*
 * Converts a saved number game to JSON and back. Writing copies the fields as they stand; reading
 * goes in stages: the ranges of the single fields, each board entry on its own, the entries
 * together as a board, and last the waiting block against the highest exponent. Later stages rely
 * on earlier ones, so their order matters: the board check indexes its table with rows and columns
 * that the entry step has already limited. The first stage to fail ends the reading with an empty
 * optional, so the caller gets a whole record or none.
 */
#include "games/number/rules/NumberGameData.h"

#include <array>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "games/number/rules/BlockPointUtils.h"
#include "games/number/rules/NumberDefs.h"
#include "persistence/RecordFields.h"

namespace gb {
namespace {

using Json = nlohmann::json;
constexpr int kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr int kRows = NumberDefs::RowCount;
constexpr int kCols = NumberDefs::ColCount;

// The smallest block is 2, so 1 fails although it is a power of two; MaxValue itself, 2^30,
// passes.
bool IsBlockValue(std::int64_t v) {
  return v >= 2 && v <= NumberDefs::MaxValue && IsPowerOfTwo(v);
}

// Row, Col and NewPoint may still be -1 here, since a waiting block has it as its cell and a board
// entry as its NewPoint; BoardProblem decides which combinations belong together.
std::optional<NumberBlockInfo> EntryFromJson(RecordFields& read, const Json& j) {
  if (!j.is_object()) return std::nullopt;
  auto row = read.Int32(j, "Row", -1, kRows - 1);
  auto col = read.Int32(j, "Col", -1, kCols - 1);
  auto coin = read.Bool(j, "isCoin", false);
  auto point = read.Int32(j, "Point", 0, NumberDefs::MaxValue);
  auto newPoint = read.Int32(j, "NewPoint", -1, NumberDefs::MaxValue);
  if (!row || !col || !coin || !point || !newPoint) return std::nullopt;
  return NumberBlockInfo{*row, *col, *coin, *point, *newPoint};
}

// Checks the entries against the board's rules; the reason when they break one.
const char* BoardProblem(const std::vector<NumberBlockInfo>& entries) {
  std::array<std::array<bool, kCols>, kRows> taken{};
  int coins = 0;
  int waiting = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const NumberBlockInfo& e = entries[i];
    if (e.Row == -1 || e.Col == -1) {
      // Half a cell, such as Row -1 with Col 2, is refused here, which keeps -1 out of the index
      // into taken below.
      if (e.Row != -1 || e.Col != -1 || e.isCoin || !IsBlockValue(e.NewPoint))
        return "a waiting block with a bad cell or value";
      if (++waiting > 1 || i + 1 != entries.size()) return "the waiting block is not last";
      continue;
    }
    if (e.NewPoint != -1) return "a board entry with a waiting value";
    // A coin is only counted and its Point is not looked at; a number block must hold a block
    // value.
    if (e.isCoin ? (++coins > 1) : !IsBlockValue(e.Point)) return "a bad value or two coins";
    bool& cell = taken[static_cast<std::size_t>(e.Row)][static_cast<std::size_t>(e.Col)];
    if (cell) return "two blocks share a cell";
    cell = true;
  }
  // Blocks and coins hang from the top row, so a taken cell needs the one above it taken: rows 0
  // and 2 filled with row 1 empty fail at r = 2.
  for (int c = 0; c < kCols; ++c) {
    for (int r = 1; r < kRows; ++r) {
      if (taken[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] &&
          !taken[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)])
        return "a block below a gap";
    }
  }
  return nullptr;
}

}  // namespace

nlohmann::json NumberGameData::ToJson() const {
  Json info = Json::array();
  for (const NumberBlockInfo& e : GameInfo) {
    // The keys here and below must match those FromJson asks for, or saved games can no longer be
    // read.
    info.push_back({{"Row", e.Row},
                    {"Col", e.Col},
                    {"isCoin", e.isCoin},
                    {"Point", e.Point},
                    {"NewPoint", e.NewPoint}});
  }
  return {{"FreshCount", FreshCount},
          {"HammerCount", HammerCount},
          {"CandiesCount", CandiesCount},
          {"CoinCount", CoinCount},
          {"CurScore", CurScore},
          {"GameInfo", info},
          {"HighestPoint", HighestPoint},
          {"HighestExponent", HighestExponent},
          {"ReachHighestPointCount", ReachHighestPointCount}};
}

std::optional<NumberGameData> NumberGameData::FromJson(const nlohmann::json& j) {
  RecordFields read("NumberGameData");
  if (!read.Object(j)) return std::nullopt;
  NumberGameData d;
  auto fresh = read.Int32(j, "FreshCount", 0, NumberDefs::PropUsesPerGame);
  auto hammer = read.Int32(j, "HammerCount", 0, NumberDefs::PropUsesPerGame);
  auto candies = read.Int32(j, "CandiesCount", 0, kIntMax, 0);
  auto coins = read.Int32(j, "CoinCount", 0, NumberDefs::GiftCoins);
  auto score = read.Int32(j, "CurScore", 0, kIntMax);
  auto highest = read.Int32(j, "HighestPoint", BlockPointUtils::StartPoint, NumberDefs::MaxValue);
  auto exponent = read.Int32(j, "HighestExponent", 1, BlockPointUtils::MaxExponent);
  auto reach = read.Int32(j, "ReachHighestPointCount", 0, 3);
  // The upper limit is one entry for each cell plus the waiting block: 7 * 5 + 1 = 36.
  const Json* info = read.Array(j, "GameInfo", 1, static_cast<std::size_t>(kRows * kCols + 1));
  if (!fresh || !hammer || !candies || !coins || !score || !highest || !exponent || !reach ||
      info == nullptr) {
    return std::nullopt;
  }
  if (!IsPowerOfTwo(*highest)) {
    read.Reject("HighestPoint is not a power of two");
    return std::nullopt;
  }
  d.FreshCount = *fresh;
  d.HammerCount = *hammer;
  d.CandiesCount = *candies;
  d.CoinCount = *coins;
  d.CurScore = *score;
  d.HighestPoint = *highest;
  d.HighestExponent = *exponent;
  d.ReachHighestPointCount = *reach;
  for (const Json& e : *info) {
    auto entry = EntryFromJson(read, e);
    if (!entry) {
      read.Reject("an entry of GameInfo is damaged");
      return std::nullopt;
    }
    d.GameInfo.push_back(*entry);
  }
  // This must come before the exponent check, which looks for the waiting block only at the end of
  // the list.
  if (const char* problem = BoardProblem(d.GameInfo)) {
    read.Reject(problem);
    return std::nullopt;
  }
  // New blocks are drawn from 2 to 2^HighestExponent: a waiting block beyond that is no block the
  // game made.
  if (!d.GameInfo.empty() && d.GameInfo.back().Row == -1 &&
      Log2(d.GameInfo.back().NewPoint) > d.HighestExponent) {
    // With HighestExponent 5 a waiting 32 passes, while a 64, whose exponent is 6, ends here.
    read.Reject("the waiting block is above the highest value new blocks reach");
    return std::nullopt;
  }
  return d;
}

}  // namespace gb
