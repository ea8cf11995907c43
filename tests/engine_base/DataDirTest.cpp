/*
 * Checks which data directory is chosen from the flag, XDG_DATA_HOME and HOME, in that order, and
 * that the chosen one exists afterwards.
 */
#include "engine/base/DataDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "ScratchDir.h"
#include "tests/support/EnvVar.h"

namespace {

using gb::test::EnvVar;

TEST(DataDir, ChoosesFlagThenXdgThenHomeAndCreatesIt) {
  ScratchDir dir;
  const std::string root = dir.Path().string();
  struct Case {
    const char* what;
    std::string flag;
    std::optional<std::string> xdg;
    std::string expected;
  };
  // The flag's path is used as given, while the other two get a subfolder: root/xdg becomes
  // root/xdg/gamebox. An empty or relative XDG value counts as none.
  const Case cases[] = {
      {"flag wins", root + "/flag", root + "/xdg", root + "/flag"},
      {"xdg", "", root + "/xdg", root + "/xdg/gamebox"},
      {"empty xdg", "", "", root + "/home/.local/share/gamebox"},
      {"relative xdg is ignored", "", "relative/xdg", root + "/home/.local/share/gamebox"},
      {"no xdg", "", std::nullopt, root + "/home/.local/share/gamebox"},
  };
  EnvVar home("HOME", root + "/home");
  for (const Case& c : cases) {
    // Set before the directory is chosen, and held until both checks are done.
    EnvVar xdg("XDG_DATA_HOME", c.xdg);
    engine::SetDataDirectory(c.flag);
    EXPECT_EQ(engine::DataDirectory(), c.expected) << c.what;
    EXPECT_TRUE(std::filesystem::is_directory(c.expected)) << c.what;
  }
  engine::SetDataDirectory({});
}

}  // namespace
