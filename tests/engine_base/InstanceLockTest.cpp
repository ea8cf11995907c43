#include "engine/base/InstanceLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "ScratchDir.h"

namespace {

// A second claim on a folder is refused for as long as the first is held, and names the process
// that holds it; a folder where no lock file can be made is not refused.
TEST(InstanceLock, OneCopyPerDataFolder) {
  ScratchDir dir;
  engine::InstanceClaim first = engine::ClaimDataDirectory(dir.Path());
  ASSERT_TRUE(first.Granted());
  engine::InstanceClaim second = engine::ClaimDataDirectory(dir.Path());
  EXPECT_FALSE(second.Granted());
  EXPECT_EQ(second.holder, ::getpid());
  ScratchDir other;
  EXPECT_TRUE(engine::ClaimDataDirectory(other.Path()).Granted()) << "another folder is free";
  first.lock.reset();
  EXPECT_TRUE(engine::ClaimDataDirectory(dir.Path()).Granted()) << "free once released";

  ScratchDir noLockFile;
  std::filesystem::create_directory(noLockFile / "gamebox.lock");
  EXPECT_TRUE(engine::ClaimDataDirectory(noLockFile.Path()).Granted());
}

}  // namespace
