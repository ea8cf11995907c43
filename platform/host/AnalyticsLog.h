#pragma once
// The desktop host's analytics: one line per counter, game start and game end, appended to a text
// file ("analytics.log") as "2024-05-01 18:30:05\tgameStart\tTetris".
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

class AnalyticsLog {
 public:
  explicit AnalyticsLog(std::filesystem::path file);

  // False (logged) when the line could not be written.
  bool Append(std::string_view when, std::string_view method, const std::vector<std::string>& args);

  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
};

}  // namespace gb
