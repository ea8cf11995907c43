/*
 * Passes each line to stderr, then the log file, then the sinks, all held in one static state.
 * LogCapture is a sink tied to an object's lifetime: it registers a callback holding `this` and
 * removes it on destruction.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <fstream>
#include <map>

namespace engine {
namespace {

struct LogState {
  std::ofstream file;
  bool toStderr = true;
  int nextSinkId = 1;
  std::map<int, LogSink> sinks;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
  LogState& s = State();
  const char* prefix = level == LogLevel::Error ? "[error] " : "[info] ";
  if (s.toStderr) {
    // A string_view need not end in a zero byte, so the length is passed explicitly.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
  }
  if (s.file.is_open()) {
    s.file << prefix << text << '\n';
    s.file.flush();
  }
  // Copy so a sink may remove itself while being called.
  auto sinks = s.sinks;
  for (auto& [id, sink] : sinks) sink(level, text);
}

void SetLogFile(const std::filesystem::path& file) {
  LogState& s = State();
  // An ofstream that is already open refuses a second open, so the old file is closed first.
  if (s.file.is_open()) s.file.close();
  if (file.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  s.file.open(file, std::ios::app);
  if (!s.file.is_open()) LogError("cannot open log file " + file.string());
}

void SetLogToStderr(bool enabled) {
  State().toStderr = enabled;
}

int AddLogSink(LogSink sink) {
  LogState& s = State();
  // Ids only grow, so sinks run in the order they were added and removing an old id cannot hit a
  // newer sink.
  int id = s.nextSinkId++;
  s.sinks.emplace(id, std::move(sink));
  return id;
}

void RemoveLogSink(int id) {
  State().sinks.erase(id);
}

LogCapture::LogCapture()
    : id_(AddLogSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
      })) {}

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
