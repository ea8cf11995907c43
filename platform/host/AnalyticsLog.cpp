/*
 * Builds one tab-separated line per event and appends it, opening the file afresh for each call so
 * that no handle stays open in between.
 */
#include "platform/host/AnalyticsLog.h"

#include <fstream>
#include <system_error>

#include "core/LogDebug.h"
#include "engine/base/RotatingFile.h"

namespace gb {

namespace {

// Tabs and line breaks inside an argument would split one event into several fields or lines.
std::string Flatten(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return out;
}

}  // namespace

AnalyticsLog::AnalyticsLog(std::filesystem::path file, std::uintmax_t capBytes)
    : file_(std::move(file)), capBytes_(capBytes) {}

bool AnalyticsLog::Append(std::string_view when, std::string_view method,
                          const std::vector<std::string>& args) {
  std::string line = Flatten(when);
  line.append("\t").append(Flatten(method));
  for (const auto& a : args) line.append("\t").append(Flatten(a));
  line.append("\n");

  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  // Has to come before the stream is opened: a stream already open would go on writing to the file
  // that was moved away.
  engine::MakeRoomToAppend(file_, line.size(), capBytes_);
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  out << line;
  // Pushes the buffered line out now, so that a failed write shows in the test below.
  out.flush();
  if (!out) {
    LogDebug::LogError("analytics 写入失败: " + file_.string());
    return false;
  }
  return true;
}

}  // namespace gb
