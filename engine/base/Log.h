#pragma once
// Process-wide log: information and error lines to stderr and, once a file is set, to a log file.
// Tests attach a sink to see what was written.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/RotatingFile.h"

namespace engine {

enum class LogLevel { Info, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

void Log(LogLevel level, std::string_view text);
inline void LogInfo(std::string_view text) {
  Log(LogLevel::Info, text);
}
inline void LogError(std::string_view text) {
  Log(LogLevel::Error, text);
}

// Appends to `file` from now on (the directory is created); past `capBytes` the file becomes
// "<file>.1" and a new one starts. An empty path stops file logging.
void SetLogFile(const std::filesystem::path& file, std::uintmax_t capBytes = kLogFileCapBytes);
// Off by default in tests that want a quiet stderr.
void SetLogToStderr(bool enabled);

int AddLogSink(LogSink sink);
void RemoveLogSink(int id);

// Collects lines while alive; handy in tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Line {
    LogLevel level;
    std::string text;
  };
  const std::vector<Line>& Lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  bool ContainsError(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  int id_;
  std::vector<Line> lines_;
};

}  // namespace engine
