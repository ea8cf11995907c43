#pragma once
// Runs the real gamebox binary headless for end-to-end tests.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

struct RunResult {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

// Runs build/gamebox with `args` (plus --headless) and waits for it.
RunResult RunGamebox(const std::vector<std::string>& args);

// How a run differs from the usual headless one.
struct RunSetting {
  bool headless = true;
  std::vector<std::string> unsetEnv;  // variables the program must not see
  std::vector<std::pair<std::string, std::string>> setEnv;
};
RunResult RunGamebox(const std::vector<std::string>& args, const RunSetting& setting);

// A fresh, empty folder under the system temp dir, removed when the object goes.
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

}  // namespace e2e
