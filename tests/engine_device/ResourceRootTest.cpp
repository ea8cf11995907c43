#include "engine/device/ResourceRoot.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/Log.h"

namespace {

TEST(ResourceRoot, ResolvesEndingsAndRefusesPathsOutsideTheStore) {
  auto root = std::filesystem::temp_directory_path() / "gb_resource_root_test";
  std::filesystem::create_directories(root / "BuildOut/Common/Sprites");
  std::ofstream(root / "BuildOut/Common/Sprites/Star.svg") << "<svg/>";
  engine::SetResourceRoot(root);

  EXPECT_EQ(engine::ResolveResource("BuildOut/Common/Sprites/Star", {".png", ".svg"}),
            root / "BuildOut/Common/Sprites/Star.svg");
  EXPECT_EQ(engine::ResolveResource("BuildOut/Common/Sprites/Star.svg"),
            root / "BuildOut/Common/Sprites/Star.svg");
  EXPECT_TRUE(engine::ResolveResource("BuildOut/Common/Sprites/Moon", {".svg"}).empty());

  engine::LogCapture log;
  EXPECT_TRUE(engine::ResolveResource("../../etc/passwd").empty());
  EXPECT_TRUE(engine::ResolveResource("/etc/passwd").empty());
  EXPECT_TRUE(log.ContainsError("refused"));
  std::filesystem::remove_all(root);
}

}  // namespace
