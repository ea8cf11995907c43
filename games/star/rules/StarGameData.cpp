/*
 * Writes a star game to JSON and reads it back with checks. Decoding reads the plain fields first,
 * tests them together, copies them over, and then places the stars one by one against a table of
 * taken cells. A failure at any stage returns nullopt, so a caller never receives a half-filled
 * game.
 */
#include "games/star/rules/StarGameData.h"

#include <array>
#include <limits>

#include <nlohmann/json.hpp>

#include "games/star/rules/StarDefs.h"
#include "persistence/RecordFields.h"

namespace gb {
namespace {

using Json = nlohmann::json;
constexpr int kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr int kLevelMax = 100000;
constexpr int kNotArmed = -1;
constexpr int kMagic = static_cast<int>(StarPropType::MagicProp);
constexpr int kAdvert = static_cast<int>(GetRewardType::RewardAD);
constexpr int kFree = static_cast<int>(GetRewardType::Free);

// All three fields must be present and in range. The caller relies on this when it turns the cell
// into an array index, and the cast to StarColor relies on it too.
std::optional<StarInfo> StarFromJson(RecordFields& read, const Json& j) {
  if (!j.is_object()) return std::nullopt;
  auto row = read.Int32(j, "GridX", 0, StarDefs::RowCount - 1);
  auto col = read.Int32(j, "GridY", 0, StarDefs::ColCount - 1);
  auto color = read.Int32(j, "color", 0, kStarColorCount - 1);
  if (!row || !col || !color) return std::nullopt;
  return StarInfo{*row, *col, static_cast<StarColor>(*color)};
}

}  // namespace

nlohmann::json StarGameData::ToJson() const {
  Json stars = Json::array();
  for (const StarInfo& s : StarData) {
    stars.push_back({{"GridX", s.GridX}, {"GridY", s.GridY}, {"color", ColorIndex(s.color)}});
  }
  Json j = {{"CurLevel", CurLevel},       {"CurScore", CurScore},     {"CurTarget", CurTarget},
            {"HammerCount", HammerCount}, {"FreshCount", FreshCount}, {"MagicCount", MagicCount},
            {"isFailed", isFailed},       {"StarData", stars}};
  // Both keys are left out when nothing is armed; decoding then falls back to kNotArmed and kFree.
  if (ArmedProp) {
    j["ArmedProp"] = static_cast<std::int32_t>(*ArmedProp);
    j["ArmedPayment"] = static_cast<std::int32_t>(ArmedPayment);
  }
  return j;
}

std::optional<StarGameData> StarGameData::FromJson(const nlohmann::json& j) {
  RecordFields read("StarGameData");
  if (!read.Object(j)) return std::nullopt;
  StarGameData data;
  auto level = read.Int32(j, "CurLevel", 1, kLevelMax);
  auto score = read.Int32(j, "CurScore", 0, kIntMax);
  // Every level's target is at least the first one; a smaller one would pass levels for nothing.
  auto target = read.Int32(j, "CurTarget", StarDefs::FirstTargets[0], kIntMax);
  const int uses = StarDefs::PropUsesPerGame;
  auto hammer = read.Int32(j, "HammerCount", 0, uses, uses);
  auto fresh = read.Int32(j, "FreshCount", 0, uses, uses);
  auto magic = read.Int32(j, "MagicCount", 0, uses, uses);
  auto failed = read.Bool(j, "isFailed", false);
  // A refresh is used at once and is never left armed.
  auto armed = read.Int32(j, "ArmedProp", kNotArmed, kMagic, kNotArmed);
  auto payment = read.Int32(j, "ArmedPayment", kAdvert, kFree, kFree);
  // The range above runs from -1 to kMagic (2), so it lets FreshProp (1) through; it has to be
  // refused separately.
  if (armed && *armed == static_cast<int>(StarPropType::FreshProp)) {
    read.Reject("ArmedProp is the refresh, which is never armed");
    return std::nullopt;
  }
  const Json* stars = read.Array(j, "StarData", 0, StarDefs::CellCount);
  // Every optional is tested here, before the dereferences below.
  if (!level || !score || !target || !hammer || !fresh || !magic || !failed || !armed || !payment ||
      !stars) {
    return std::nullopt;
  }
  data.CurLevel = *level;
  data.CurScore = *score;
  data.CurTarget = *target;
  data.HammerCount = *hammer;
  data.FreshCount = *fresh;
  data.MagicCount = *magic;
  data.isFailed = *failed;
  // Without an armed prop the payment is dropped and ArmedPayment keeps its default, Free.
  if (*armed != kNotArmed) {
    data.ArmedProp = static_cast<StarPropType>(*armed);
    data.ArmedPayment = static_cast<GetRewardType>(*payment);
  }
  std::array<bool, StarDefs::CellCount> taken{};
  for (const Json& s : *stars) {
    auto star = StarFromJson(read, s);
    if (!star) {
      read.Reject("a star has a bad cell or colour");
      return std::nullopt;
    }
    // Row-major index: row 3, column 4 gives 3 * 10 + 4 = 34. It is a reference, so setting it
    // below marks the table itself and a second star on that cell is rejected.
    bool& cell = taken[static_cast<std::size_t>(star->GridX * StarDefs::ColCount + star->GridY)];
    if (cell) {
      read.Reject("two stars share a cell");
      return std::nullopt;
    }
    cell = true;
    // Stars keep the order of the record; they are not sorted into row-major order here.
    data.StarData.push_back(*star);
  }
  return data;
}

}  // namespace gb
