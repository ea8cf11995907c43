/*
 * Sends each line, under one lock, to stderr if enabled, the log file if open, and then the
 * registered sinks. All functions share one state object. File output starts with SetLogFile and
 * keeps a running byte count, so the cap is checked before each line without asking the disk.
 * LogCapture is a sink that stores lines from its construction until its destruction.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/base/RotatingFile.h"

namespace engine {
namespace {

struct LogState {
  // Font lookups log from their own thread; a sink may log or remove itself while called.
  std::recursive_mutex mutex;
  std::filesystem::path path;
  std::ofstream file;
  std::uintmax_t fileBytes = 0;
  std::uintmax_t fileCap = kLogFileCapBytes;
  bool toStderr = true;
  int nextSinkId = 1;
  std::map<int, LogSink> sinks;
};

// Built on the first call, so code that logs during static initialization finds it ready.
LogState& State() {
  static LogState state;
  return state;
}

void OpenLogFile(LogState& s, std::ios::openmode mode) {
  s.file.open(s.path, mode);
  std::error_code ec;
  // Append mode carries on from the length already on disk; truncation gives 0, as does a size
  // that cannot be read.
  const std::uintmax_t size = std::filesystem::file_size(s.path, ec);
  s.fileBytes = ec ? 0 : size;
}

void WriteToFile(LogState& s, std::string_view prefix, std::string_view text) {
  const std::uintmax_t bytes = prefix.size() + text.size() + 1;
  // A failed rename gives false: the line still goes into the current file, and the next line
  // tries again.
  if (RotateBeforeAppend(s.path, s.fileBytes, bytes, s.fileCap)) {
    s.file.close();
    OpenLogFile(s, std::ios::trunc);
  }
  s.file << prefix << text << '\n';
  s.file.flush();
  s.fileBytes += bytes;
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  const char* prefix = level == LogLevel::Error ? "[error] " : "[info] ";
  if (s.toStderr) {
    // A string_view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
  }
  if (s.file.is_open()) WriteToFile(s, prefix, text);
  // Copy so a sink may remove itself while being called.
  auto sinks = s.sinks;
  for (auto& [id, sink] : sinks) sink(level, text);
}

void SetLogFile(const std::filesystem::path& file, std::uintmax_t capBytes) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file.is_open()) s.file.close();
  s.path = file;
  s.fileCap = capBytes;
  if (file.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  OpenLogFile(s, std::ios::app);
  // Logging here re-enters the recursive lock already held; with no file open, the line reaches
  // only stderr and the sinks.
  if (!s.file.is_open()) LogError("cannot open log file " + file.string());
}

void SetLogToStderr(bool enabled) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.toStderr = enabled;
}

int AddLogSink(LogSink sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Ids only count up, so removing an old one cannot hit a later sink.
  int id = s.nextSinkId++;
  s.sinks.emplace(id, std::move(sink));
  return id;
}

void RemoveLogSink(int id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.sinks.erase(id);
}

LogCapture::LogCapture()
    : id_(AddLogSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
      })) {}

// The sink points at this object, so it is removed before the lines are destroyed.
LogCapture::~LogCapture() {
  RemoveLogSink(id_);
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (const Line& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

bool LogCapture::ContainsError(std::string_view fragment) const {
  for (const Line& l : lines_)
    if (l.level == LogLevel::Error && l.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine
