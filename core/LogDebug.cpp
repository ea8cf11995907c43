/*
 * Builds the decorated text and passes it to the engine's info or error log. Errors may carry a
 * tag but never a colour.
 */
#include "core/LogDebug.h"

#include "engine/base/Log.h"

namespace gb {

std::string LogDebug::Colored(std::string_view log, std::string_view color) {
  std::string line = "<color=";
  line.append(color).append(">").append(log).append("</color>");
  return line;
}

std::string LogDebug::Tagged(std::string_view tag, std::string_view log) {
  std::string line = "【";
  line.append(tag).append("】").append(log);
  return line;
}

void LogDebug::Log(std::string_view log) {
  engine::LogInfo(log);
}

void LogDebug::Log(std::string_view log, std::string_view color) {
  engine::LogInfo(Colored(log, color));
}

void LogDebug::Log(std::string_view tag, std::string_view log, std::string_view color) {
  // Tagging comes first so the colour wraps the tag too: tag "Net", log "up", color "red" gives
  // "<color=red>【Net】up</color>".
  engine::LogInfo(Colored(Tagged(tag, log), color));
}

void LogDebug::LogError(std::string_view log) {
  engine::LogError(log);
}

void LogDebug::LogError(std::string_view tag, std::string_view log) {
  engine::LogError(Tagged(tag, log));
}

}  // namespace gb
