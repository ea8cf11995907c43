/*
 * Builds small stores under the temp directory and checks how the root is chosen and how resource
 * names become paths inside it. The root is process-wide state, so each test sets it before asking
 * for anything.
 */
#include "engine/device/ResourceRoot.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>

#include "engine/base/Log.h"

namespace {

TEST(ResourceRoot, ResolvesEndingsAndRefusesPathsOutsideTheStore) {
  auto root = std::filesystem::temp_directory_path() / "gb_resource_root_test";
  std::filesystem::create_directories(root / "BuildOut/Common/Sprites");
  std::ofstream(root / "BuildOut/Common/Sprites/Star.svg") << "<svg/>";
  engine::SetResourceRoot(root);

  // No Star.png exists, so the lookup has to move on to the second ending.
  EXPECT_EQ(engine::ResolveResource("BuildOut/Common/Sprites/Star", {".png", ".svg"}),
            root / "BuildOut/Common/Sprites/Star.svg");
  EXPECT_EQ(engine::ResolveResource("BuildOut/Common/Sprites/Star.svg"),
            root / "BuildOut/Common/Sprites/Star.svg");
  EXPECT_TRUE(engine::ResolveResource("BuildOut/Common/Sprites/Moon", {".svg"}).empty());

  engine::LogCapture log;
  EXPECT_TRUE(engine::ResolveResource("../../etc/passwd").empty());
  // Joining an absolute path to the root with operator/ would discard the root, so this form needs
  // refusing as much as the dotted one.
  EXPECT_TRUE(engine::ResolveResource("/etc/passwd").empty());
  EXPECT_TRUE(log.ContainsError("refused"));
  std::filesystem::remove_all(root);
}

// The environment names the store first; one without a BuildOut folder is reported and passed over.
TEST(ResourceRoot, EnvironmentOverridesWhenItHoldsAStore) {
  auto base = std::filesystem::temp_directory_path() / "gb_resource_root_env";
  std::filesystem::create_directories(base / "store/BuildOut");
  std::filesystem::create_directories(base / "empty");

  setenv("GAMEBOX_ASSETS", (base / "store").c_str(), 1);
  // An empty root drops the previous choice, and the next ResourceRoot() call searches again,
  // which is why the capture below can start after the reset.
  engine::SetResourceRoot({});
  EXPECT_EQ(engine::ResourceRoot(), base / "store");

  setenv("GAMEBOX_ASSETS", (base / "empty").c_str(), 1);
  engine::SetResourceRoot({});
  engine::LogCapture log;
  EXPECT_NE(engine::ResourceRoot(), base / "empty");
  EXPECT_TRUE(log.ContainsError("holds no BuildOut"));

  unsetenv("GAMEBOX_ASSETS");
  // Drops the root found under the changed environment so that it does not leak into later tests.
  engine::SetResourceRoot({});
  std::filesystem::remove_all(base);
}

}  // namespace
