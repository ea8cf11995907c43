// The time texts, the stored best time's text, and the saved record with its damaged variants.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "games/sliding/rules/KlotskiGameData.h"
#include "games/sliding/rules/KlotskiTime.h"

namespace gb::test {
namespace {

// Fractions of a second are cut, not rounded, so 59.9 still reads 00:59. Hours show from 3600
// seconds: 3725 is 1 x 3600 + 2 x 60 + 5, giving 01:02:05.
TEST(KlotskiTime, TextsOfTheClock) {
  const struct {
    double seconds;
    // True keeps the hour field even below one hour, so 187 gives 00:03:07 instead of 03:07.
    bool isPost;
    const char* text;
  } cases[] = {
      {0, false, "00:00"},
      {59.9, false, "00:59"},
      {187, false, "03:07"},
      {3599.99, false, "59:59"},
      {3600, false, "01:00:00"},
      {3725, false, "01:02:05"},
      {35999, false, "09:59:59"},
      {36000, false, "10:00:00"},
      {360000, false, "100:00:00"},
      {187, true, "00:03:07"},
      {3725, true, "01:02:05"},
      {-5, false, "00:00"},
      {std::nan(""), false, "00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(GetTimeTxt(c.seconds, c.isPost), c.text) << c.seconds;
}

TEST(KlotskiTime, StoredBestTimesReadBackAndBadTextCountsAsNone) {
  // The comparison is exact, so the stored text must carry enough digits to give back the same
  // double.
  for (double t : {125.7, 0.1, 3725.25, 1e-3}) EXPECT_EQ(ParseBestTime("k", FormatBestTime(t)), t);
  EXPECT_EQ(ParseBestTime("k", "0"), 0);
  EXPECT_EQ(ParseBestTime("k", ""), 0);
  EXPECT_EQ(ParseBestTime("k", " 12.5 "), 12.5);
  // Blanks around a number are accepted, but trailing letters as in 12s spoil the whole text, and
  // 1e999 is beyond the range of a double.
  for (const char* bad : {"abc", "12s", "-3", "nan", "inf", "1e999"}) {
    EXPECT_EQ(ParseBestTime("k", bad), 0) << bad;
  }
}

// A valid 3 x 3 board one slide from solved, the hole at index 7 before tile 8. The rejection
// cases each change one field of it.
nlohmann::json GoodRecord() {
  return {{"MapInfo", {1, 2, 3, 4, 5, 6, 7, -1, 8}},
          {"TotalTime", 12.5},
          {"MapSize", 3},
          {"Pos", nlohmann::json::array()},
          {"Moves", 4}};
}

TEST(KlotskiGameData, RoundTripsThroughItsJson) {
  KlotskiGameData data;
  data.MapInfo = {1, 2, 3, 4, 5, 6, 7, -1, 8};
  data.TotalTime = 12.345678901;
  data.MapSize = 3;
  data.Pos = {{1.5f, -2.0f}};
  data.Moves = 7;
  // Going through dump and parse checks the written text too, not just the JSON object in memory.
  const auto back = KlotskiGameData::FromJson(nlohmann::json::parse(data.ToJson().dump()));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, data);
  // Field order of the record as written: MapInfo, TotalTime, MapSize, Pos (then Moves).
  EXPECT_TRUE(KlotskiGameData::FromJson(GoodRecord()));
}

// The unsolvable row swaps 1 and 2 with the hole last: one inversion, and on an odd width slides
// never change whether that count is odd.
TEST(KlotskiGameData, RejectsRecordsThatCouldNotComeFromPlay) {
  const struct {
    const char* why;
    const char* field;
    nlohmann::json value;
  } cases[] = {
      {"size out of range", "MapSize", 9},
      {"size missing", "MapSize", nullptr},
      {"map shorter than the board", "MapInfo", {1, 2, 3, 4, 5, 6, 7, -1}},
      {"two holes", "MapInfo", {1, 2, 3, 4, 5, 6, 7, -1, -1}},
      {"a tile twice", "MapInfo", {1, 2, 3, 4, 5, 6, 7, 7, -1}},
      {"a tile not on this board", "MapInfo", {1, 2, 3, 4, 5, 6, 7, 9, -1}},
      {"the hole written 0", "MapInfo", {1, 2, 3, 4, 5, 6, 7, 0, 8}},
      {"not numbers", "MapInfo", {"1", 2, 3, 4, 5, 6, 7, 8, -1}},
      {"unsolvable", "MapInfo", {2, 1, 3, 4, 5, 6, 7, 8, -1}},
      {"negative clock", "TotalTime", -1},
      {"clock as text", "TotalTime", "12"},
      {"negative moves", "Moves", -2},
  };
  for (const auto& c : cases) {
    nlohmann::json j = GoodRecord();
    // A null value stands for removing the field, not for storing null in it.
    if (c.value.is_null()) {
      j.erase(c.field);
    } else {
      j[c.field] = c.value;
    }
    EXPECT_FALSE(KlotskiGameData::FromJson(j)) << c.why;
  }
  EXPECT_FALSE(KlotskiGameData::FromJson(nlohmann::json::array()));
  // Older records without a move count, and a broken position list, still continue.
  nlohmann::json old = GoodRecord();
  old.erase("Moves");
  // X holds text here, which costs the record its positions but not its board or clock.
  old["Pos"] = {{{"X", "a"}}};
  const auto data = KlotskiGameData::FromJson(old);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->Moves, 0);
  EXPECT_TRUE(data->Pos.empty());
}

}  // namespace
}  // namespace gb::test
