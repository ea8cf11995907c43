// Data folders and scripts that once made the program crash, lose what a player had or log errors
// on a player's path, replayed against the real program.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "tests/support/GameboxProcess.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFound = GB_SOURCE_DIR "/tests/app_e2e/found";

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Log(const std::string& data) {
  return Bytes(fs::path(data) / "gamebox.log");
}

// A data folder made from a found one (copied writable).
std::string DataFrom(const e2e::TempDir& dir, const fs::path& found) {
  const std::string data = dir / "data";
  fs::create_directories(data);
  if (!found.empty()) fs::copy(found, data, fs::copy_options::recursive);
  for (const auto& entry : fs::recursive_directory_iterator(data))
    fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
  return data;
}

std::string TextOf(const nlohmann::json& node, const std::string& name) {
  if (node.is_array()) {
    for (const auto& root : node)
      if (std::string text = TextOf(root, name); !text.empty()) return text;
    return {};
  }
  if (node.value("name", "") == name) return node.value("text", "");
  if (node.contains("children"))
    for (const auto& child : node.at("children"))
      if (std::string text = TextOf(child, name); !text.empty()) return text;
  return {};
}

// A saved game the rules refuse is set aside whole, the program keeps running, and the damaged
// file is never replaced by the new game's record.
TEST(FoundInputs, UnusableSavesAreRefusedAndKeptWhole) {
  const struct {
    const char* folder;
    const char* save;
    const char* script;
    const char* says;
  } cases[] = {
      {"klotski-hole-as-zero", "Klotski.gd", "continue.txt", "KlotskiGameData rejected"},
      {"damaged-save-overwritten", "PopStar.gd", "continue.txt", "checksum mismatch"},
  };
  for (const auto& c : cases) {
    e2e::TempDir dir(std::string("found-") + c.folder);
    const fs::path found = kFound / c.folder;
    const fs::path original = fs::exists(found / "data") ? found / "data" / c.save : found / c.save;
    const std::string data =
        DataFrom(dir, fs::exists(found / "data") ? found / "data" : fs::path());
    if (!fs::exists(found / "data")) fs::copy_file(original, fs::path(data) / c.save);
    auto run = e2e::RunGamebox(
        {"--data-dir", data, "--input", (found / c.script).string(), "--quit-after", "8"});
    EXPECT_EQ(run.exitCode, 0) << c.folder << "\n" << run.output;
    const std::string log = Log(data);
    EXPECT_NE(log.find(c.says), std::string::npos) << c.folder << "\n" << log;
    EXPECT_EQ(Bytes(fs::path(data) / (std::string(c.save) + ".damaged")), Bytes(original))
        << c.folder << ": the damaged file is kept whole";
  }
}

TEST(FoundInputs, AJumpModelWithANumberForANameGetsThePlainStandIn) {
  e2e::TempDir dir("found-jump-model");
  const fs::path assets = dir.Path() / "assets";
  fs::copy(GB_BINARY_DIR "/assets", assets, fs::copy_options::recursive);
  fs::copy_file(kFound / "jump-model-name" / "Piece.json", assets / "BuildOut/Jump/Fbx/Piece.json",
                fs::copy_options::overwrite_existing);
  const std::string data = DataFrom(dir, {});
  auto run = e2e::RunGamebox(
      {"--data-dir", data, "--scene", "Jump", "--quit-after", "3"},
      {.headless = true, .unsetEnv = {}, .setEnv = {{"GAMEBOX_ASSETS", assets.string()}}});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(Log(data).find("a plain one stands in"), std::string::npos) << Log(data);
}

// Key stores that were readable but lost their values: what they hold is used or kept, and the
// log says what happened.
TEST(FoundInputs, KeyStoresThatCannotBeWrittenOrFullyReadKeepTheirValues) {
  {
    e2e::TempDir dir("found-readonly");
    const std::string data = DataFrom(dir, kFound / "readonly-data-dir" / "data");
    // A journal that cannot be made beside the file stops writing as a read-only folder does
    // (which the superuser, who ignores the folder's mode, could not show).
    fs::create_directory(fs::path(data) / "prefs.sqlite3-wal");
    auto run = e2e::RunGamebox({"--data-dir", data, "--scene", "PopStar", "--quit-after", "2",
                                "--dump-tree", dir / "tree.json@1.5"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ifstream treeFile(dir / "tree.json");
    const auto tree = nlohmann::json::parse(treeFile, nullptr, false);
    ASSERT_FALSE(tree.is_discarded());
    EXPECT_EQ(TextOf(tree["roots"], "CoinText"), "4321");
    EXPECT_NE(Log(data).find("will not be kept"), std::string::npos) << Log(data);
  }
  {
    e2e::TempDir dir("found-unknown-type");
    const std::string data = DataFrom(dir, kFound / "prefs-unknown-type");
    auto run = e2e::RunGamebox({"--data-dir", data, "--quit-after", "2"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(Log(data).find("\"GameCoin\""), std::string::npos) << Log(data);
    EXPECT_EQ(Bytes(fs::path(data) / "prefs.sqlite3.damaged"),
              Bytes(kFound / "prefs-unknown-type" / "prefs.sqlite3"));
    auto again = e2e::RunGamebox({"--data-dir", data, "--quit-after", "1"});
    EXPECT_NE(Log(data).rfind("\"GameCoin\""), Log(data).find("\"GameCoin\""))
        << "still unread on disk at the next start, not replaced by the defaults";
  }
  {
    e2e::TempDir dir("found-empty-prefs");
    const std::string data = DataFrom(dir, kFound / "empty-prefs");
    auto run = e2e::RunGamebox({"--data-dir", data, "--quit-after", "2"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(Log(data).find("empty file"), std::string::npos) << Log(data);
  }
}

// A kill between writing a save's temporary file and renaming it leaves the temporary; the next
// start removes it.
TEST(FoundInputs, TemporariesOfAWriteCutShortAreRemovedAtTheNextStart) {
  e2e::TempDir dir("found-leftovers");
  const std::string data = DataFrom(dir, kFound / "kill-leftovers" / "data");
  const fs::path leftover = fs::path(data) / "Klotski.gd.tmp.Ab3dE9";
  std::ofstream(leftover) << "half a save";
  auto run = e2e::RunGamebox({"--data-dir", data, "--input",
                              (kFound / "kill-leftovers" / "klotski-play.txt").string(),
                              "--quit-after", "20"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_FALSE(fs::exists(leftover));
  EXPECT_NE(Log(data).find("Klotski.gd.tmp.Ab3dE9"), std::string::npos) << Log(data);
  for (const auto& entry : fs::directory_iterator(data))
    EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos) << entry.path();
}

// A player who leaves the block puzzle during its tutorial and opens it again logs no errors.
TEST(FoundInputs, LeavingAndReenteringTheBlockPuzzleLogsNoErrors) {
  e2e::TempDir dir("found-block-reentry");
  const std::string data = DataFrom(dir, {});
  auto run = e2e::RunGamebox({"--data-dir", data, "--scene", "Startup", "--input",
                              (kFound / "log-errors-block-reentry" / "input.txt").string(),
                              "--quit-after", "20", "--seed", "200050"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Log(data).find("[error]"), std::string::npos) << Log(data);
}

// Two starts on one data folder: the second says so and ends; the first runs on untouched.
TEST(FoundInputs, ASecondCopyOnOneDataFolderDoesNotStart) {
  e2e::TempDir dir("second-copy");
  const std::string data = DataFrom(dir, {});
  e2e::RunResult first;
  std::thread firstCopy([&] {
    first = e2e::RunGamebox({"--data-dir", data, "--quit-after", "3600"});
  });
  const fs::path lock = fs::path(data) / "gamebox.lock";
  long pid = 0;
  for (int i = 0; i < 500 && pid == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    pid = std::atol(Bytes(lock).c_str());
  }
  ASSERT_GT(pid, 0) << "the first copy notes itself in the folder's lock";
  auto second = e2e::RunGamebox({"--data-dir", data, "--quit-after", "1"});
  ::kill(static_cast<pid_t>(pid), SIGTERM);
  firstCopy.join();
  EXPECT_NE(second.exitCode, 0) << second.output;
  EXPECT_NE(second.output.find("already running"), std::string::npos) << second.output;
  EXPECT_NE(second.output.find(std::to_string(pid)), std::string::npos) << second.output;
  EXPECT_EQ(first.exitCode, 0) << first.output;
}

}  // namespace
