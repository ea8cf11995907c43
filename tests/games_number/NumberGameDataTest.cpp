// The saved record: round trip, continue, and damaged files that must start a fresh game.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "FakeNumber.h"

namespace gb::test {
namespace {

using Json = nlohmann::json;

TEST(NumberRecord, ContinueRestoresBoardWaitingBlockGeneratorCoinsAndUses) {
  NumberGameData d = Fixture({"64 4 . . .", "8 c . . ."}, 32);
  // These values stay below the ones the damaged cases reject (4 uses, 11 coins, exponent 31),
  // because a rejected record would start a new game and the snapshot would no longer equal d.
  d.FreshCount = 1;
  d.HammerCount = 2;
  d.CoinCount = 4;
  d.CurScore = 1234;
  d.HighestPoint = 2048;
  d.HighestExponent = 7;
  d.ReachHighestPointCount = 3;
  Game g(d);
  EXPECT_EQ(g.manager.Snapshot(), d);
  EXPECT_EQ(g.view.shownScore, 1234);
  EXPECT_FALSE(g.store.IsLoadData());  // the flag is cleared
}

// A shot onto an equal block doubles it as a merge does, up to the same cap: never past 2^30 into
// a value that is no power of two, and never into a save the reader then refuses.
TEST(NumberRecord, AShotAtTheCapStaysAtTheCapAndItsSaveReadsBack) {
  // A full column: the shot doubles the block at its foot in place.
  NumberGameData d = Fixture({". . 2 . .", ". . 4 . .", ". . 2 . .", ". . 4 . .", ". . 2 . .",
                              ". . 4 . .", ". . 1073741824 . ."},
                             1 << 30);
  Game g(d);
  g.Shoot(2);
  EXPECT_EQ(g.Values()[6][2], 1 << 30);
  const std::optional<NumberGameData> saved = g.store.LoadGame();
  ASSERT_TRUE(saved) << "the game's own save reads back";
}

TEST(NumberRecord, RoundTripKeepsFieldOrderAndNames) {
  const NumberGameData d = Fixture({"2 . . . ."}, 4);
  const Json j = d.ToJson();
  EXPECT_EQ(NumberGameData::FromJson(j), d);
  // The waiting block travels as the last GameInfo entry: Row -1 marks it as off the board and
  // NewPoint carries its value, here 4.
  EXPECT_EQ(j.at("GameInfo").back().at("Row"), -1);
  EXPECT_EQ(j.at("GameInfo").back().at("NewPoint"), 4);
}

TEST(NumberRecord, WithoutTheContinueFlagANewGameStarts) {
  Game g(std::nullopt);
  g.store.SaveGame(Fixture({"2 . . . ."}, 4));
  Game fresh(std::nullopt);
  EXPECT_TRUE(fresh.manager.Board().BoardEmpty());
  EXPECT_NE(fresh.manager.WaitingId(), 0u);
}

// One edit to an otherwise valid record. The name becomes the test's suffix, so it must be unique
// and free of spaces and punctuation.
struct Damage {
  const char* name;
  const char* field;
  Json value;  // replaces the field (null: removes it)
  // GoogleTest finds this by argument-dependent lookup and prints the case name in failures.
  friend void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }
};

class DamagedRecords : public ::testing::TestWithParam<Damage> {};

// Checks two levels: the parser refuses the record, and a manager told to continue from it falls
// back to a new game.
TEST_P(DamagedRecords, AreRejectedAndANewGameStarts) {
  Json j = Fixture({"2 4 . . .", "8 . . . ."}, 4).ToJson();
  const Damage& d = GetParam();
  if (d.value.is_null()) {
    j.erase(d.field);
  } else {
    j[d.field] = d.value;
  }
  EXPECT_FALSE(NumberGameData::FromJson(j).has_value());
  // This game only lends its fakes. A second manager runs over them because the text and the load
  // flag must be in place before Open.
  Game g(std::nullopt);
  g.store.SetSavedText(j.dump());
  g.store.SetLoad(true);
  NumberManager m(g.view, g.store, g.timer, g.rng);
  m.Open();
  EXPECT_TRUE(m.Board().BoardEmpty());
  EXPECT_NE(m.WaitingId(), 0u);
}

Json Entries(std::initializer_list<Json> e) {
  return Json(e);
}

// The defaults describe an ordinary block on the board; only a waiting block passes a newPoint
// other than -1.
Json Entry(int row, int col, int point, bool coin = false, int newPoint = -1) {
  return {{"Row", row}, {"Col", col}, {"isCoin", coin}, {"Point", point}, {"NewPoint", newPoint}};
}

INSTANTIATE_TEST_SUITE_P(
    NumberRecord, DamagedRecords,
    ::testing::Values(
        Damage{"NoScore", "CurScore", nullptr}, Damage{"NegativeScore", "CurScore", -5},
        Damage{"TooManyUses", "HammerCount", 4}, Damage{"TooManyCoins", "CoinCount", 11},
        Damage{"ExponentTooHigh", "HighestExponent", 31},
        Damage{"HighestNotPowerOfTwo", "HighestPoint", 48},
        Damage{"BoardNotAList", "GameInfo", "x"},
        Damage{"OffTheBoard", "GameInfo", Entries({Entry(7, 0, 2)})},
        Damage{"NotPowerOfTwo", "GameInfo", Entries({Entry(0, 0, 6)})},
        Damage{"TwoInOneCell", "GameInfo", Entries({Entry(0, 0, 2), Entry(0, 0, 4)})},
        Damage{"GapUnderABlock", "GameInfo", Entries({Entry(1, 0, 2)})},
        Damage{"TwoCoins", "GameInfo", Entries({Entry(0, 0, 0, true), Entry(0, 1, 0, true)})},
        Damage{"WaitingNotLast", "GameInfo", Entries({Entry(-1, -1, 4, false, 4), Entry(0, 0, 2)})},
        Damage{"WaitingBadValue", "GameInfo",
               Entries({Entry(0, 0, 2), Entry(-1, -1, 3, false, 3)})},
        // New blocks reach 2^HighestExponent (2 here): a waiting 2^30 is no block the game drew.
        Damage{"WaitingAboveTheDrawnRange", "GameInfo",
               Entries({Entry(0, 0, 1 << 30), Entry(-1, -1, 1 << 30, false, 1 << 30)})}),
    [](const ::testing::TestParamInfo<Damage>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace gb::test
