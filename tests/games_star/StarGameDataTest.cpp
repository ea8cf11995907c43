// The saved game: a faithful round trip, and damaged records turned away with a log line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "games/star/rules/StarGameData.h"

namespace gb {
namespace {

using Json = nlohmann::json;

// Builds the valid record that the tests below start from. Its values differ from the defaults
// checked later (one hammer rather than 3, isFailed true), so a default can't be mistaken for a
// value carried over.
StarGameData Sample() {
  StarGameData d;
  d.CurLevel = 7;
  d.CurScore = 15000;
  // 15600 is the target TargetFor gives for level 7.
  d.CurTarget = 15600;
  d.HammerCount = 1;
  d.FreshCount = 0;
  d.MagicCount = 2;
  d.isFailed = true;
  d.ArmedProp = StarPropType::MagicProp;
  d.ArmedPayment = GetRewardType::Coin;
  // The damage cases index the first two stars, so keep at least two, in different cells.
  d.StarData = {{0, 0, StarColor::Red}, {0, 1, StarColor::Purple}, {1, 0, StarColor::Green}};
  return d;
}

TEST(StarGameData, RoundTrip) {
  const StarGameData d = Sample();
  // FromJson returns an optional, and an empty one never equals d, so a refused record fails here
  // too.
  EXPECT_EQ(StarGameData::FromJson(d.ToJson()), d);
}

// A missing key is not damage: the record still loads and the absent fields take defaults.
TEST(StarGameData, OlderRecordsWithoutPropCountsGetFullSets) {
  Json j = Sample().ToJson();
  j.erase("HammerCount");
  j.erase("isFailed");
  j.erase("ArmedProp");
  auto d = StarGameData::FromJson(j);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->HammerCount, 3);
  EXPECT_FALSE(d->isFailed);
  EXPECT_FALSE(d->ArmedProp);
}

TEST(StarGameData, DamagedRecordsAreRejected) {
  struct Case {
    const char* name;
    void (*damage)(Json&);
  } cases[] = {
      {"not an object", [](Json& j) { j = Json::array(); }},
      {"level 0", [](Json& j) { j["CurLevel"] = 0; }},
      {"negative score", [](Json& j) { j["CurScore"] = -5; }},
      {"target below the first", [](Json& j) { j["CurTarget"] = 10; }},
      {"four hammers", [](Json& j) { j["HammerCount"] = 4; }},
      {"score as text", [](Json& j) { j["CurScore"] = "12"; }},
      {"row 10", [](Json& j) { j["StarData"][0]["GridX"] = 10; }},
      {"colour 5", [](Json& j) { j["StarData"][0]["color"] = 5; }},
      {"two stars in a cell", [](Json& j) { j["StarData"][1] = j["StarData"][0]; }},
      {"stars not a list", [](Json& j) { j["StarData"] = 3; }},
      {"refresh left armed", [](Json& j) { j["ArmedProp"] = 1; }},
      {"unknown armed prop", [](Json& j) { j["ArmedProp"] = 3; }},
      {"unknown payment", [](Json& j) { j["ArmedPayment"] = 3; }},
      {"101 stars",
       [](Json& j) {
         // Starts from an empty list, so the loop yields exactly 101 entries, one more than the 10
         // by 10 board has cells.
         j["StarData"] = Json::array();
         for (int i = 0; i < 101; ++i)
           j["StarData"].push_back({{"GridX", 0}, {"GridY", 0}, {"color", 0}});
       }},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps an earlier case's error from satisfying this one's check.
    engine::LogCapture log;
    Json j = Sample().ToJson();
    c.damage(j);
    EXPECT_FALSE(StarGameData::FromJson(j)) << c.name;
    EXPECT_TRUE(log.ContainsError("StarGameData")) << c.name;
  }
}

}  // namespace
}  // namespace gb
