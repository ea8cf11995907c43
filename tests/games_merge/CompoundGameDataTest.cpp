/*
 * Turns a saved game into JSON and back and checks which records are accepted. The tests start
 * from one valid sample and change a single entry, so a rejection can be traced to that change. A
 * refused record must give no value and also leave an error in the log.
 */
#include "games/merge/rules/CompoundGameData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace gb {
namespace {

using Json = nlohmann::json;

// The three tiles leave column 1, row 2 free, and cases below add their odd tile there so that it
// cannot clash with another. One tile has the largest allowed value, 131072.
CompoundGameData Sample() {
  return CompoundGameData{1234, 2, {{0, 0, 2}, {3, 1, 131072}, {2, 3, 64}}};
}

TEST(CompoundGameData, RoundTripsThroughBinaryJson) {
  const CompoundGameData data = Sample();
  const Json j = data.ToJson();
  EXPECT_TRUE(j.contains("CurScore") && j.contains("RevocationCount") &&
              j.contains("CompoundData"));
  auto back = CompoundGameData::FromJson(Json::from_cbor(Json::to_cbor(j)));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, data);
}

TEST(CompoundGameData, MissingUndoCountMeansAFullSet) {
  Json j = Sample().ToJson();
  j.erase("RevocationCount");
  auto back = CompoundGameData::FromJson(j);
  ASSERT_TRUE(back.has_value());
  // An absent count is filled in as 3, while a count of 4 or -1 that is present is refused in the
  // next test.
  EXPECT_EQ(back->RevocationCount, 3);
}

TEST(CompoundGameData, RejectsRecordsThatPlayCannotMake) {
  struct Case {
    const char* name;
    Json record;
  };
  // Replaces one member of a fresh valid record; withTile below appends one tile to it instead.
  auto with = [](const char* key, Json value) {
    Json j = Sample().ToJson();
    j[key] = std::move(value);
    return j;
  };
  auto withTile = [&](Json tile) {
    Json j = Sample().ToJson();
    j["CompoundData"].push_back(std::move(tile));
    return j;
  };
  Json seventeen = Json::array();
  // The first sixteen tiles fill the board once. At i = 16 both column and row come out as 0
  // again, since more than sixteen tiles cannot have separate cells.
  for (int i = 0; i < 17; ++i)
    seventeen.push_back({{"Col", i % 4}, {"Row", (i / 4) % 4}, {"Num", 2}});
  Json noScore = Sample().ToJson();
  noScore.erase("CurScore");
  // The number cases sit just past the limits: 262144 is twice the largest tile, 6 is even but no
  // power of two, and 5000000000 is more than a 32-bit integer holds.
  const Case cases[] = {
      {"not an object", Json::array({1, 2})},
      {"no score", noScore},
      {"negative score", with("CurScore", -5)},
      {"score beyond 32 bits", with("CurScore", 5000000000LL)},
      {"score as text", with("CurScore", "12")},
      {"four undos", with("RevocationCount", 4)},
      {"negative undos", with("RevocationCount", -1)},
      {"tiles not a list", with("CompoundData", Json::object())},
      {"no tiles", with("CompoundData", Json::array())},
      {"seventeen tiles", with("CompoundData", seventeen)},
      {"row off the board", withTile({{"Col", 1}, {"Row", 4}, {"Num", 2}})},
      {"column off the board", withTile({{"Col", -1}, {"Row", 2}, {"Num", 2}})},
      {"value not a power of two", withTile({{"Col", 1}, {"Row", 2}, {"Num", 6}})},
      {"value 1", withTile({{"Col", 1}, {"Row", 2}, {"Num", 1}})},
      {"value 0, below the smallest tile", withTile({{"Col", 1}, {"Row", 2}, {"Num", 0}})},
      {"value above the largest tile", withTile({{"Col", 1}, {"Row", 2}, {"Num", 262144}})},
      {"tile without a value", withTile({{"Col", 1}, {"Row", 2}})},
      {"two tiles in one cell", withTile({{"Col", 0}, {"Row", 0}, {"Num", 4}})},
  };
  for (const Case& c : cases) {
    // A new capture per case, so that the error logged for one record cannot satisfy the check for
    // the next.
    engine::LogCapture log;
    EXPECT_FALSE(CompoundGameData::FromJson(c.record).has_value()) << c.name;
    EXPECT_TRUE(log.ContainsError("CompoundGameData rejected")) << c.name;
  }
}

}  // namespace
}  // namespace gb
