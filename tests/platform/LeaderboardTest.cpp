// The desktop host's leaderboard file: best first, the ten best per game, and a damaged file set
// aside instead of written over.
#include <fstream>
#include <sstream>
#include <string>

#include "BridgeFixture.h"
#include "platform/host/LocalLeaderboard.h"

namespace {

// Binary mode keeps the bytes exactly as stored, so a backup can be compared with what was
// written. A file that cannot be opened yields an empty string, which fails a comparison with
// non-empty bytes.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The temporary stream is flushed and closed at the end of the statement, so the file is complete
// before a board opens it.
void WriteAll(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::vector<int> Scores(gb::LocalLeaderboard& board, std::string_view game) {
  std::vector<int> out;
  for (const auto& e : board.Best(game)) out.push_back(e.score);
  return out;
}

using Leaderboard = BridgeFixture;

TEST_F(Leaderboard, KeepsTheTenBestPerGameAcrossRuns) {
  {
    // The inner block ends this board before the next one opens the same path, so the scores
    // checked below come from the file.
    gb::LocalLeaderboard board(Dir() / "leaderboard.json");
    // Twelve posts leave ten entries: equal scores are kept separately, so 120 appears twice, and
    // the lowest two, 1 and 0, drop off.
    for (int s : {5, 120, 7, 120, 60, 3, 99, 1, 2, 4, 8, 0}) board.Post("Compound", s, "t");
    board.Post("PopStar", 42, "t");
  }
  gb::LocalLeaderboard again(Dir() / "leaderboard.json");
  EXPECT_EQ(Scores(again, "Compound"), (std::vector<int>{120, 120, 99, 60, 8, 7, 5, 4, 3, 2}));
  EXPECT_EQ(Scores(again, "PopStar"), (std::vector<int>{42}));
  EXPECT_TRUE(Scores(again, "Klotski").empty());
}

// A game that posts solve times ranks the shortest first: with ten slower times kept, a faster
// solve takes the top and the slowest goes; a file written high-first is read in time order.
TEST_F(Leaderboard, TimesRankTheShortestFirst) {
  // The order is set on the class, not on one board, so it outlasts every board here and must be
  // cleared at the end or later tests would inherit it.
  gb::LocalLeaderboard::SetRankOrder([](std::string_view game) { return game == "Klotski"; });
  {
    gb::LocalLeaderboard board(Dir() / "leaderboard.json");
    // Posts 300, 290 and so on down to 210, exactly ten times, so 177 is the eleventh and pushes
    // out 300.
    for (int s = 300; s > 200; s -= 10) board.Post("Klotski", s, "t");
    board.Post("Klotski", 177, "t");
    board.Post("Compound", 5, "t");
    board.Post("Compound", 9, "t");
    EXPECT_EQ(Scores(board, "Klotski"),
              (std::vector<int>{177, 210, 220, 230, 240, 250, 260, 270, 280, 290}));
  }
  WriteAll(Dir() / "old.json",
           R"({"games": {"Klotski": [{"score": 300, "when": "t"}, {"score": 90, "when": "t"}]}})");
  gb::LocalLeaderboard old(Dir() / "old.json");
  EXPECT_EQ(Scores(old, "Klotski"), (std::vector<int>{90, 300}));
  gb::LocalLeaderboard again(Dir() / "leaderboard.json");
  EXPECT_EQ(Scores(again, "Compound"), (std::vector<int>{9, 5})) << "points stay high-first";
  gb::LocalLeaderboard::SetRankOrder(nullptr);
}

struct DamagedCase {
  const char* name;
  const char* bytes;
};

class DamagedLeaderboard : public BridgeFixture,
                           public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedLeaderboard, IsLoggedSetAsideAndStartsEmpty) {
  const auto file = Dir() / "leaderboard.json";
  const std::string damaged = GetParam().bytes;
  WriteAll(file, damaged);

  gb::LocalLeaderboard board(file);
  EXPECT_TRUE(board.Best("Compound").empty());
  EXPECT_TRUE(log.ContainsError("排行榜文件损坏"));
  // Posting after the damage writes a new file at the old path, while the backup must still hold
  // the damaged bytes.
  board.Post("Compound", 10, "t");

  auto backup = file;
  // On a path, += appends plain text without a separator, giving "leaderboard.json.damaged" in the
  // same folder.
  backup += ".damaged";
  EXPECT_EQ(ReadAll(backup), damaged);
  // The first board is still alive here, so this passes only if the post has already reached the
  // disk.
  gb::LocalLeaderboard reread(file);
  EXPECT_EQ(Scores(reread, "Compound"), (std::vector<int>{10}));
}

INSTANTIATE_TEST_SUITE_P(
    Bridge, DamagedLeaderboard,
    ::testing::Values(
        DamagedCase{"NotJson", "{\"games\": {\"Compound\": [{\"score\": 9"},
        DamagedCase{"NoGames", "[1, 2, 3]"},
        DamagedCase{"ScoreNotANumber", R"({"games": {"Compound": [{"score": "9", "when": "t"}]}})"},
        DamagedCase{"ScoreTooLarge", R"({"games": {"Compound": [{"score": 1e12, "when": "t"}]}})"},
        DamagedCase{
            "GameNamedTwice",
            R"({"games":{"Tetris":[{"score":90,"when":"a"}],"Tetris":[{"score":1,"when":"b"}]}})"},
        DamagedCase{"KeyNamedTwice", R"({"games": {}, "games": {"Tetris": []}})"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Leaderboard, AnEarlierBackupIsNeverReplaced) {
  const auto file = Dir() / "leaderboard.json";
  auto first = file;
  first += ".damaged";
  WriteAll(first, "older backup");
  WriteAll(file, "garbage");
  gb::LocalLeaderboard board(file);
  board.Post("Jump", 1, "t");
  EXPECT_EQ(ReadAll(first), "older backup");
  // With ".damaged" taken, the next backup gets a number, so both sets of bytes survive.
  auto second = file;
  second += ".damaged.1";
  EXPECT_EQ(ReadAll(second), "garbage");
}

}  // namespace
