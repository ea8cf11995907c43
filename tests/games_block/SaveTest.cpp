// The saved game: round trip, continuing, and what a damaged record does.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "FakeBlock.h"
#include "engine/base/Log.h"

namespace gb::block::test {
namespace {

constexpr int kSquare = 0, kBar3 = 4, kSquare3 = 26;

// A board and tray as a player sees them: cells with colours, and the waiting shapes' blocks.
struct Snapshot {
  std::map<Cell, std::string> cells;
  std::vector<std::vector<ShapeBlockData>> tray;
  int score = 0;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// Slots and marks are not copied, so a difference in them goes unnoticed, while the order of the
// shapes in the tray does count.
Snapshot Snap(const BlockBoard& board) {
  Snapshot s;
  for (int x = 0; x < 10; ++x) {
    for (int y = 0; y < 10; ++y) {
      if (const PlacedBlock* b = board.Grid().At({x, y})) s.cells[{x, y}] = b->data.BlockId;
    }
  }
  for (const TrayShape& t : board.Tray().DicInitShape()) {
    std::vector<ShapeBlockData> blocks = t.data.LstShapeBlock;
    for (ShapeBlockData& b : blocks) b.ShapeId = 0, b.Emoji = {};  // new ids and faces
    s.tray.push_back(blocks);
  }
  s.score = board.GameScore();
  return s;
}

// Loads the record into a rig of its own, so the board that wrote it stays untouched for the
// comparison. The record and the load flag must be in the store before Init, which picks them up.
Snapshot Continue(const nlohmann::json& saved) {
  BlockRig rig;
  rig.store.saved = saved;
  rig.store.load = true;
  rig.board.Init();
  return Snap(rig.board);
}

// The start has 5 blocks and 40 points. Dropping shape 1, a single square, gives 6 blocks, 41
// points and 2 waiting shapes, the numbers checked below.
TEST(TetrisGameData, ContinuingRestoresTheBoardTheTrayAndTheCounts) {
  BlockRig rig;
  rig.StartWith(Picture({"##.", "###"}), {kSquare, kBar3, kSquare3}, 40);
  // The order is hammers, refreshes, adds. Counts and level are set before the drop so that the
  // record it writes carries them.
  rig.board.UpdatePropTime(1, 2, 0);
  rig.board.UpdateLevel(1);
  ASSERT_EQ(rig.Drop(1, {5, 5}), DropResult::Placed);

  auto record = TetrisGameData::FromJson(rig.store.saved.value());
  ASSERT_TRUE(record);
  EXPECT_EQ(*record, rig.board.MakeSaveData());
  EXPECT_EQ(record->CurScore, 41);
  EXPECT_EQ(record->HammerCount, 1);
  EXPECT_EQ(record->FreshCount, 2);
  EXPECT_EQ(record->AddCount, 0);
  EXPECT_EQ(record->CurLevel, 1);
  EXPECT_EQ(record->MapData.size(), 6u);
  EXPECT_EQ(record->PlaceData.size(), 2u);
  EXPECT_EQ(Continue(*rig.store.saved), Snap(rig.board));
}

// Row 0 is full except for (9, 0). Shape 1 at (3, 3) completes nothing and leaves a stored state
// of 10 blocks and 2 shapes; shape 2 then fills the gap and starts the wave.
TEST(TetrisGameData, QuittingDuringAWaveContinuesFromBeforeThatDrop) {
  BlockRig rig;
  rig.StartWith(Picture({"#########."}), {kSquare, kSquare, kSquare});
  ASSERT_EQ(rig.Drop(1, {3, 3}), DropResult::Placed);
  const Snapshot before = Snap(rig.board);
  const nlohmann::json savedBefore = rig.store.saved.value();

  ASSERT_EQ(rig.Drop(2, {9, 0}), DropResult::Placed);
  rig.timer.Advance(0.1);  // the player leaves now
  // While the wave runs, the record is still the one from shape 1's drop, so a return finds shape
  // 2 waiting again.
  EXPECT_EQ(rig.store.saved, savedBefore);
  EXPECT_EQ(Continue(*rig.store.saved), before);

  // Once the wave has ended the new state is stored: 11 blocks less the full row of 10 leave the
  // one at (3, 3), and only shape 3 waits.
  rig.timer.RunUntilIdle();
  Snapshot after = Continue(*rig.store.saved);
  EXPECT_EQ(after.cells.size(), 1u);
  EXPECT_EQ(after.tray.size(), 1u);
}

TEST(TetrisGameData, DamagedRecordsAreRejected) {
  BlockRig rig;
  rig.StartWith(Picture({"##"}), {kSquare, kBar3});
  const nlohmann::json good = rig.board.MakeSaveData().ToJson();
  // If the unedited record were refused, the rejections below would prove nothing about the edits.
  ASSERT_TRUE(TetrisGameData::FromJson(good));

  using Edit = std::function<void(nlohmann::json&)>;
  // Each case makes one kind of damage. PlaceData[1] is the kBar3, so moving one of its blocks or
  // changing its XCount makes it disagree with the catalogue.
  const std::pair<const char*, Edit> cases[] = {
      {"not an object", [](auto& j) { j = nlohmann::json::array(); }},
      {"negative score", [](auto& j) { j["CurScore"] = -1; }},
      {"score as text", [](auto& j) { j["CurScore"] = "12"; }},
      {"four hammers", [](auto& j) { j["HammerCount"] = 4; }},
      {"no board", [](auto& j) { j.erase("MapData"); }},
      {"cell off the board", [](auto& j) { j["MapData"][0]["X"] = 10; }},
      {"unknown colour", [](auto& j) { j["MapData"][0]["BlockId"] = "0"; }},
      {"colour of two digits", [](auto& j) { j["MapData"][0]["BlockId"] = "10"; }},
      {"two blocks on a cell", [](auto& j) { j["MapData"][1] = j["MapData"][0]; }},
      {"a full row",
       [](auto& j) {
         // Columns 2 to 9 join the two blocks already at (0, 0) and (1, 0), which makes a row of
         // 10.
         for (int x = 2; x < 10; ++x) {
           j["MapData"].push_back({{"X", x}, {"Y", 0}, {"BlockId", "3"}});
         }
       }},
      {"empty tray", [](auto& j) { j["PlaceData"] = nlohmann::json::array(); }},
      {"four shapes in the tray",
       [](auto& j) {
         j["PlaceData"].push_back(j["PlaceData"][0]);
         j["PlaceData"].push_back(j["PlaceData"][0]);
       }},
      {"a shape not in the catalogue",
       [](auto& j) { j["PlaceData"][1]["LstShapeBlock"][0]["X"] = 2; }},
      {"a shape with the wrong size", [](auto& j) { j["PlaceData"][1]["XCount"] = 2; }},
      {"a shape below the smallest size", [](auto& j) { j["PlaceData"][1]["XCount"] = 0; }},
      {"a level below the first", [](auto& j) { j["CurLevel"] = -1; }},
      {"a shape block of unknown colour",
       [](auto& j) { j["PlaceData"][0]["LstShapeBlock"][0]["BlockId"] = ""; }},
      {"a slot past the tray", [](auto& j) { j["PlaceData"][0]["InitPos"] = 3; }},
  };
  for (const auto& [name, edit] : cases) {
    nlohmann::json j = good;
    edit(j);
    // Created anew for each case, so the error found comes from this record and not from an
    // earlier one.
    engine::LogCapture log;
    EXPECT_FALSE(TetrisGameData::FromJson(j)) << name;
    EXPECT_TRUE(log.ContainsError("TetrisGameData rejected")) << name;
  }
}

// Found by fuzzing: a face index of 0 (below its minimum) was kept, so the record changed when
// written and read again. Out-of-range face values fall back to the default face.
TEST(TetrisGameData, FaceValuesOutOfRangeFallBackToTheDefault) {
  // 1e300 parses as a valid double, so the JSON parser lets it through and the range check has to
  // catch it.
  for (const char* emoji :
       {R"({"Index": 0, "LstTime": [0, 0, 0, 3]})", R"({"Index": 4, "LstTime": [3, 0.8, 10, 10]})",
        R"({"Index": 2, "LstTime": [3, 1e300, 10, 10]})"}) {
    nlohmann::json record = nlohmann::json::parse(
        R"({"CurScore": 4, "MapData": [], "PlaceData": [{"LstShapeBlock": [{"BlockId": "3",
           "X": 0, "Y": 0}, {"BlockId": "2", "X": 1, "Y": 0}], "XCount": 2, "YCount": 1}]})");
    record["PlaceData"][0]["LstShapeBlock"][0]["Emoji"] = nlohmann::json::parse(emoji);
    engine::LogCapture log;
    const auto data = TetrisGameData::FromJson(record);
    ASSERT_TRUE(data) << emoji;
    EXPECT_EQ(data->PlaceData[0].LstShapeBlock[0].Emoji, ShapeEmoji{}) << emoji;
    // Writing and reading again changes nothing only if the reader has already replaced the bad
    // face.
    EXPECT_EQ(TetrisGameData::FromJson(data->ToJson()), data) << emoji;
  }
}

TEST(TetrisGameData, FieldsMissingFromOlderRecordsTakeTheirDefaults) {
  // The nesting of the braces matters: a list of pairs that each start with a string becomes a
  // JSON object, and one more pair of braces around it makes an array holding that object.
  nlohmann::json j = {{"CurScore", 7},
                      {"MapData", {{{"X", 1}, {"Y", 2}, {"BlockId", "4"}}}},
                      {"PlaceData",
                       {{{"LstShapeBlock", {{{"X", 0}, {"Y", 0}, {"BlockId", "1"}}}},
                         {"XCount", 1},
                         {"YCount", 1}}}}};
  auto data = TetrisGameData::FromJson(j);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->CurLevel, 0);
  EXPECT_EQ(data->HammerCount, 3);
  EXPECT_EQ(data->FreshCount, 3);
  EXPECT_EQ(data->AddCount, 3);
  EXPECT_EQ(data->MapData[0].Status, ShapeStatus::Init);
  EXPECT_FALSE(data->MapData[0].IsOffsetX);
  EXPECT_EQ(data->MapData[0].Emoji, ShapeEmoji{});
  EXPECT_EQ(data->PlaceData[0].InitPos, -1);
}

// The record has a score but neither board nor tray, so it is refused as a whole: the game starts
// at 0 points, not 5.
TEST(TetrisGameData, AnUnreadableSaveStartsAFreshGame) {
  BlockRig rig;
  rig.store.saved = nlohmann::json{{"CurScore", 5}};
  rig.store.load = true;
  engine::LogCapture log;
  rig.board.Init();
  EXPECT_TRUE(log.ContainsError("no readable saved game"));
  EXPECT_EQ(rig.board.GameScore(), 0);
  EXPECT_EQ(rig.board.Grid().OccupiedCount(), 0);
  EXPECT_EQ(rig.Tray().DicInitShape().size(), 3u);
}

TEST(TetrisGameData, ARestartDeletesTheSavedGame) {
  BlockRig rig;
  rig.StartWith(Picture({"##.", "###"}), {kSquare, kBar3, kSquare3}, 40);
  ASSERT_EQ(rig.Drop(rig.WaitingId(0), {5, 5}), DropResult::Placed);
  // Checked first so that the later result is due to ResetGame. The new deal writes no record of
  // its own, so nothing is left to continue.
  ASSERT_TRUE(rig.store.HasGame());
  rig.board.ResetGame();  // settings, pause or page: a new game before any drop
  EXPECT_FALSE(rig.store.HasGame());
  EXPECT_EQ(rig.board.Grid().OccupiedCount(), 0);
}

TEST(TetrisGameData, ASavedDeadEndEndsAgainWhenContinued) {
  BlockRig rig;
  std::vector<Cell> lattice;
  for (int x = 0; x < 10; ++x) {
    for (int y = 0; y < 10; ++y) {
      if ((x + y) % 3 == 0) lattice.push_back({x, y});
    }
  }
  // Any three neighbours in a row have consecutive x + y, so one of them is a multiple of 3 and
  // taken, and the 3 x 3 shape fits nowhere. Nothing is dropped, so the game over has to come from
  // the test made at the start.
  rig.StartWith(lattice, {kSquare3});
  rig.timer.RunUntilIdle();
  EXPECT_EQ(rig.events.gameOvers.size(), 1u);
}

// A used prop is kept at once, as a drop is: a return continues without the smashed blocks and
// with the refreshed tray, never with what was there before.
TEST(TetrisGameData, EveryPropUseIsSavedAtOnce) {
  BlockRig rig;
  // All six blocks lie within one cell of (1, 0), so a single hammer there empties the board.
  rig.StartWith(Picture({"###", "###"}), {kSquare, kBar3, kSquare3});
  rig.board.UpdatePropTime(2, 1, 0);  // the page's counts after paying for a hammer
  rig.board.PropRemove({1, 0});
  auto record = TetrisGameData::FromJson(rig.store.saved.value());
  ASSERT_TRUE(record);
  EXPECT_EQ(record->MapData.size(), 0u) << "the hammer's square is empty in the saved game";
  // PropRemove takes off no further hammer: the 2 set through UpdatePropTime is what is stored.
  EXPECT_EQ(record->HammerCount, 2);
  EXPECT_EQ(Continue(*rig.store.saved), Snap(rig.board));

  rig.Tray().OnEventPropTimes(PropType::Update, GetRewardType::Coin);
  EXPECT_EQ(Continue(*rig.store.saved), Snap(rig.board)) << "the refreshed tray is what returns";
}

}  // namespace
}  // namespace gb::block::test
