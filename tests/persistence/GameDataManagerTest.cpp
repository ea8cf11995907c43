/*
 * Runs GameDataManager against real files in the fixture's directory, checking saves, loads,
 * deletions and refusals. Records go in as TestRecord and come back through its FromJson, which
 * refuses any record whose cells differ from its serial. Tests of bad input skip the save path:
 * bytes are built with GameDataCodec or by hand, planted at the game's path, then read. Reading
 * can change the disk, since a refused file is moved aside, so checks on existence come after the
 * read. The captured log tells an ordinary absence from an error.
 */
#include "persistence/GameDataManager.h"

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "TestRecord.h"
#include "engine/base/AtomicFile.h"
#include "persistence/GameDataCodec.h"

namespace gb {
namespace {

class GameData : public StoreFixture {
 protected:
  std::filesystem::path File(GameType t) { return GameDataManager::FilePath(t); }
  std::size_t FilesInDir() {
    // is_regular_file() adds 0 or 1 per entry, so subdirectories are not counted but a leftover
    // temporary file would be.
    std::size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(Dir())) n += e.is_regular_file();
    return n;
  }
  // Writes raw bytes where the manager will look, so they need not form a record. A failed
  // ASSERT_TRUE returns from this helper only; the calling test is marked failed but runs on.
  void Plant(GameType t, const std::string& bytes) {
    ASSERT_TRUE(engine::WriteFileAtomic(File(t), bytes));
  }
  std::string OnDisk(GameType t) {
    std::ifstream in(File(t), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(GameData, SaveReplaceAndDelete) {
  const TestRecord first = TestRecord::Make(1), second = TestRecord::Make(2);
  EXPECT_FALSE(GameDataManager::ExistData(GameType::Tetris));
  ASSERT_TRUE(GameDataManager::SaveData(GameType::Tetris, first));
  EXPECT_TRUE(GameDataManager::ExistData(GameType::Tetris));
  EXPECT_EQ(GameDataManager::GetData<TestRecord>(GameType::Tetris), first);

  // Saves with one pair of names and reads with the other; the count of one file below shows that
  // both reach the same path and that the second save replaced the first.
  ASSERT_TRUE(GameDataManager::SaveGameData(GameType::Tetris, second));
  EXPECT_EQ(GameDataManager::GetGameData<TestRecord>(GameType::Tetris), second);
  EXPECT_EQ(FilesInDir(), 1u) << "one file, no temporaries";

  GameDataManager::DeleteData(GameType::Tetris);
  EXPECT_FALSE(GameDataManager::ExistData(GameType::Tetris));
  EXPECT_EQ(GameDataManager::GetData<TestRecord>(GameType::Tetris), std::nullopt);
  GameDataManager::DeleteData(GameType::Tetris);  // nothing to delete: quietly nothing
  GameDataManager::DeleteGameData(GameType::Jump);
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(GameData, EachGameHasItsOwnFileNamedAfterItsType) {
  const std::pair<GameType, const char*> games[] = {
      {GameType::NumberGame, "NumberGame.gd"}, {GameType::PopStar, "PopStar.gd"},
      {GameType::Tetris, "Tetris.gd"},         {GameType::Compound, "Compound.gd"},
      {GameType::Klotski, "Klotski.gd"},       {GameType::Jump, "Jump.gd"},
  };
  // Each game gets its own serial, 1 to 6, so a shared file would show: Compound is fourth and
  // must read back 4, not the 6 saved last for Jump.
  int serial = 0;
  for (const auto& [game, name] : games) {
    EXPECT_EQ(GameDataManager::GetGameDataPath(game), std::string("/") + name);
    ASSERT_TRUE(GameDataManager::SaveData(game, TestRecord::Make(++serial, 3)));
    EXPECT_TRUE(std::filesystem::is_regular_file(Dir() / name)) << name;
  }
  EXPECT_EQ(GameDataManager::GetRealPath(), Dir().string());
  EXPECT_EQ(GameDataManager::GetData<TestRecord>(GameType::Compound)->Serial, 4);
}

TEST_F(GameData, AFieldAddedLaterTakesItsDefaultInOldFiles) {
  // "Added" is left out, so FromJson keeps the member's initial 9. Both cells equal the serial 3,
  // because otherwise the record would be refused for another reason.
  nlohmann::json old = {{"Serial", 3}, {"Cells", {3, 3}}};
  Plant(GameType::Klotski, GameDataCodec::Encode("Klotski", old));
  auto record = GameDataManager::GetData<TestRecord>(GameType::Klotski);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Added, 9);
}

// Whatever is wrong with a file, the game starts without it, says why, and the file is moved
// aside whole before the game's next save could replace it.
TEST_F(GameData, UnusableFilesReadAsAbsentAndAreSetAsideWhole) {
  // Twenty cells instead of the default 200 keep the encoding short, as the truncation loop below
  // makes one case for each byte of it.
  const std::string good = GameDataCodec::Encode("Tetris", TestRecord::Make(5, 20).ToJson());
  auto withPayload = [](const std::vector<std::uint8_t>& payload) {
    // A valid header and checksum around an arbitrary payload.
    std::string bytes = GameDataCodec::Encode("Tetris", nullptr);
    // Keeps the first 12 bytes of a real Tetris encoding; the length and checksum that follow are
    // rebuilt for the new payload.
    std::string head = bytes.substr(0, 4 + 2 + 6);
    // Appends four bytes, lowest first: a length of 3 becomes 03 00 00 00.
    auto put = [&head](std::uint32_t v) {
      for (int i = 0; i < 4; ++i) head.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    std::string body(payload.begin(), payload.end());
    put(static_cast<std::uint32_t>(body.size()));
    put(Crc32(body));
    return head + body;
  };
  std::vector<std::uint8_t> deep(100000, 0x81);  // arrays of one array, 100000 levels
  // The innermost item is the integer 0, which makes the payload complete CBOR, so depth alone is
  // the ground for refusing it.
  deep.push_back(0x00);

  struct Case {
    std::string what;
    std::string bytes;
    // The start of the text expected in the log's parentheses; empty accepts any reason, for cases
    // where the first check to fail depends on the bytes.
    std::string reason;
  };
  std::vector<Case> cases = {
      {"empty", "", "not a saved-game file"},
      {"another game's file", GameDataCodec::Encode("PopStar", TestRecord::Make(5).ToJson()),
       "belongs to game \"PopStar\""},
      {"newer format",
       [&] {
         std::string b = good;
         b[4] = 2;
         return b;
       }(),
       "format version 2"},
      {"bytes after the record", good + "x", "unexpected bytes"},
      {"flipped payload byte",
       [&] {
         std::string b = good;
         // The payload comes last, so the third byte from the end lies inside it. The header stays
         // valid and the checksum has to catch the change.
         b[b.size() - 3] ^= 0x10;
         return b;
       }(),
       "checksum mismatch"},
      {"not CBOR", withPayload({0xff, 0xff, 0xff}), "undecodable"},
      {"nested too deep", withPayload(deep), "record nested too deeply"},
      {"fields that make no record",
       GameDataCodec::Encode("Tetris", {{"Serial", 1}, {"Cells", {1, 2}}}),
       "its fields do not make a valid record"},
  };
  for (std::size_t cut = 0; cut < good.size(); ++cut)
    cases.push_back({"truncated to " + std::to_string(cut), good.substr(0, cut), ""});
  // A fixed seed gives the same junk on every run, so a failing case can be repeated.
  std::mt19937 rng(11);
  for (std::size_t size : {1u, 7u, 64u, 4096u}) {
    std::string junk(size, '\0');
    for (char& c : junk) c = static_cast<char>(rng());
    cases.push_back({"random " + std::to_string(size) + " bytes", junk, ""});
  }

  const std::filesystem::path aside = Dir() / "Tetris.gd.damaged";
  for (const Case& c : cases) {
    Plant(GameType::Tetris, c.bytes);
    // Cleared after planting, so the single error line expected below belongs to this read.
    log.Clear();
    EXPECT_EQ(GameDataManager::GetData<TestRecord>(GameType::Tetris), std::nullopt) << c.what;
    EXPECT_EQ(ErrorLines(), 1) << c.what;
    EXPECT_TRUE(log.ContainsError("Tetris.gd is not usable (" + c.reason)) << c.what;
    EXPECT_TRUE(log.ContainsError("moved to " + aside.string())) << c.what;
    EXPECT_FALSE(GameDataManager::ExistData(GameType::Tetris)) << c.what;
    std::ifstream in(aside, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.bytes) << c.what;
    // Frees the plain ".damaged" name for the next case, which would otherwise be set aside under
    // a numbered one.
    std::filesystem::remove(aside);
  }
  // A second unusable file never replaces the first one set aside.
  Plant(GameType::Tetris, "first");
  (void)GameDataManager::GetData<TestRecord>(GameType::Tetris);
  // "Tetris.gd.damaged" is still taken by the first file, so this one must get the ".1" suffix.
  Plant(GameType::Tetris, "second");
  (void)GameDataManager::GetData<TestRecord>(GameType::Tetris);
  EXPECT_TRUE(std::filesystem::exists(aside));
  EXPECT_TRUE(std::filesystem::exists(Dir() / "Tetris.gd.damaged.1"));
}

// The home asks whether to continue only when the saved game would load: the record's own
// reader judges it, and a file it refuses is set aside at once.
TEST_F(GameData, OnlyASaveThatLoadsCountsAsUsable) {
  // HasUsableData takes no record type, so the reader for Klotski has to be registered before it
  // is asked.
  GameDataManager::RegisterRecord<TestRecord>(GameType::Klotski);
  EXPECT_FALSE(GameDataManager::HasUsableData(GameType::Klotski)) << "no file";
  ASSERT_TRUE(GameDataManager::SaveData(GameType::Klotski, TestRecord::Make(3)));
  EXPECT_TRUE(GameDataManager::HasUsableData(GameType::Klotski));
  EXPECT_EQ(ErrorLines(), 0);
  const std::pair<const char*, std::string> unusable[] = {
      {"cut short", GameDataCodec::Encode("Klotski", TestRecord::Make(3).ToJson()).substr(0, 20)},
      {"refused by the record's reader",
       GameDataCodec::Encode("Klotski", {{"Serial", 1}, {"Cells", {1, 2}}})},
  };
  for (const auto& [what, bytes] : unusable) {
    Plant(GameType::Klotski, bytes);
    log.Clear();
    // The question itself moves a refused file away, which is why ExistData is checked after it.
    EXPECT_FALSE(GameDataManager::HasUsableData(GameType::Klotski)) << what;
    EXPECT_FALSE(GameDataManager::ExistData(GameType::Klotski)) << what << ": set aside";
    EXPECT_TRUE(log.ContainsError("Klotski.gd is not usable")) << what;
  }
}

// Having no save is normal: it is logged, but not as an error.
TEST_F(GameData, AMissingFileIsNoSavedGame) {
  EXPECT_EQ(GameDataManager::GetData<TestRecord>(GameType::PopStar), std::nullopt);
  EXPECT_TRUE(log.Contains("no saved game PopStar.gd"));
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(GameData, TheContinueFlagIsProcessWide) {
  GameDataManager::SetLoad(true);
  EXPECT_TRUE(GameDataManager::isLoadData());
  EXPECT_TRUE(GameDataManager::LoadGameData);
  // The flag is static and outlives this test, so it is left false for whatever runs next in the
  // process.
  GameDataManager::SetLoad(false);
  EXPECT_FALSE(GameDataManager::isLoadData());
}

}  // namespace
}  // namespace gb
