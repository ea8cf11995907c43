/*
 * Checks which directory the program picks for its data and that the directory then exists. A
 * small guard sets HOME and XDG_DATA_HOME for the length of a scope, and the paths lie under a
 * scratch directory, so the user's own data stays out of it.
 */
#include "engine/base/DataDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "ScratchDir.h"

namespace {

// Restores an environment variable when the test ends.
class EnvVar {
 public:
  EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied at once, because the pointer from getenv may become invalid when the variable is
    // changed below.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~EnvVar() {
    // A variable that was not set before is removed again, not left set to an empty value.
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, at the wrong moment.
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataDir, ChoosesFlagThenXdgThenHomeAndCreatesIt) {
  ScratchDir dir;
  const std::string root = dir.Path().string();
  struct Case {
    const char* what;
    std::string flag;
    std::optional<std::string> xdg;
    std::string expected;
  };
  // The flag is used as given, while the other two sources get "gamebox" appended.
  const Case cases[] = {
      {"flag wins", root + "/flag", root + "/xdg", root + "/flag"},
      {"xdg", "", root + "/xdg", root + "/xdg/gamebox"},
      {"empty xdg", "", "", root + "/home/.local/share/gamebox"},
      {"relative xdg is ignored", "", "relative/xdg", root + "/home/.local/share/gamebox"},
      {"no xdg", "", std::nullopt, root + "/home/.local/share/gamebox"},
  };
  EnvVar home("HOME", root + "/home");
  for (const Case& c : cases) {
    EnvVar xdg("XDG_DATA_HOME", c.xdg);
    engine::SetDataDirectory(c.flag);
    EXPECT_EQ(engine::DataDirectory(), c.expected) << c.what;
    EXPECT_TRUE(std::filesystem::is_directory(c.expected)) << c.what;
  }
  engine::SetDataDirectory({});
}

}  // namespace
