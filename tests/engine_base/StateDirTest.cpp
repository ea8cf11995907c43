/*
 * Checks how the state folder is chosen from a set path and the environment, and how files of an
 * older folder are moved into it. Both tests work inside a scratch folder and share the
 * process-wide setting behind SetStateDirectory, so each ends by setting it back to an empty path.
 * The move test is one sequence: each MoveStateFrom call starts from the files the one before it
 * left.
 */
#include "engine/base/StateDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "ScratchDir.h"
#include "tests/support/EnvVar.h"

namespace {

using gb::test::EnvVar;

// A file that can't be opened reads as an empty string, so a comparison with expected text also
// fails when the file is missing.
std::string Read(const std::filesystem::path& file) {
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

TEST(StateDir, ChoosesTheSetFolderThenXdgThenHome) {
  ScratchDir dir;
  const std::string root = dir.Path().string();
  const struct {
    const char* what;
    std::string set;
    std::optional<std::string> xdg;
    std::string expected;
  } cases[] = {
      {"set folder wins", root + "/data", root + "/xdg", root + "/data"},
      {"xdg", "", root + "/xdg", root + "/xdg/gamebox"},
      {"relative xdg is ignored", "", "relative", root + "/home/.local/state/gamebox"},
      {"no xdg", "", std::nullopt, root + "/home/.local/state/gamebox"},
  };
  // HOME stays inside the scratch folder for all the cases, so the fallback never creates folders
  // in the real home.
  EnvVar home("HOME", root + "/home");
  for (const auto& c : cases) {
    EnvVar xdg("XDG_STATE_HOME", c.xdg);
    engine::SetStateDirectory(c.set);
    EXPECT_EQ(engine::StateDirectory(), c.expected) << c.what;
    // No case makes its folder beforehand: asking for the state folder has to create it.
    EXPECT_TRUE(std::filesystem::is_directory(c.expected)) << c.what;
  }
  engine::SetStateDirectory({});
}

// The files move once and whole; one already in the state folder is never overwritten, and the
// old one is then left where it was, so nothing is lost either way.
TEST(StateDir, FilesOfTheOldPlaceMoveOnceWithoutOverwriting) {
  ScratchDir dir;
  const auto data = dir / "data";
  std::filesystem::create_directories(data);
  engine::SetStateDirectory(dir / "state");
  // Asking here also makes the folder, which the write of state/gamebox.log below needs, as
  // ofstream creates no folders.
  ASSERT_EQ(engine::StateDirectory(), dir / "state");
  std::ofstream(data / "window.json") << R"({"x":1,"y":2,"w":489,"h":870})";
  std::ofstream(data / "gamebox.log") << "[info] an old run\n";
  std::ofstream(dir / "state/gamebox.log") << "[info] a newer run\n";

  const auto report = engine::MoveStateFrom(data, {"window.json", "gamebox.log", "analytics.log"});
  // Three names give two entries: one for the moved window, one for the log that stayed. The
  // analytics file exists nowhere and gives none.
  EXPECT_EQ(report.size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(data / "window.json"));
  EXPECT_EQ(Read(dir / "state/window.json"), R"({"x":1,"y":2,"w":489,"h":870})");
  EXPECT_EQ(Read(dir / "state/gamebox.log"), "[info] a newer run\n");
  EXPECT_EQ(Read(data / "gamebox.log"), "[info] an old run\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "state/analytics.log"));

  // With the newer log gone its name is free, so the old log moves now. The window file has
  // already left the data folder, hence one entry.
  std::filesystem::remove(dir / "state/gamebox.log");
  EXPECT_EQ(engine::MoveStateFrom(data, {"window.json", "gamebox.log"}).size(), 1u);
  EXPECT_EQ(Read(dir / "state/gamebox.log"), "[info] an old run\n");
  EXPECT_TRUE(engine::MoveStateFrom(data, {"window.json", "gamebox.log"}).empty()) << "once";
  // Data and state in one folder (a chosen data folder): nothing moves.
  std::ofstream(data / "window.json") << "{}";
  engine::SetStateDirectory(data);
  EXPECT_TRUE(engine::MoveStateFrom(data, {"window.json"}).empty());
  EXPECT_EQ(Read(data / "window.json"), "{}");
  engine::SetStateDirectory({});
}

}  // namespace
