#pragma once
// Runs the real gamebox headless and waits for it.
#include <filesystem>
#include <string>
#include <vector>

namespace gb::block::e2e {

struct RunResult {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

RunResult RunGamebox(const std::vector<std::string>& args);

// A fresh folder under the system temp dir, removed when the object goes (kept with GB_KEEP_E2E).
class TempDir {
 public:
  explicit TempDir(const std::string& name);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::string operator/(const std::string& leaf) const { return (path_ / leaf).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace gb::block::e2e
