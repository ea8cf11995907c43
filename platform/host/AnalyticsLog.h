#pragma once
// The desktop host's analytics: one line per counter, game start and game end, appended to a text
// file ("analytics.log") as "2024-05-01 18:30:05\tgameStart\tTetris". Past its cap the file
// becomes "analytics.log.1" and a new one starts.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/RotatingFile.h"

namespace gb {

class AnalyticsLog {
 public:
  explicit AnalyticsLog(std::filesystem::path file,
                        std::uintmax_t capBytes = engine::kLogFileCapBytes);

  // False (logged) when the line could not be written.
  bool Append(std::string_view when, std::string_view method, const std::vector<std::string>& args);

  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
  std::uintmax_t capBytes_;
};

}  // namespace gb
