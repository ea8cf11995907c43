/*
 * Stateless helpers that send text to the log, with the decoration chosen by overload.
 */
#pragma once
// The box's log lines: plain, coloured "<color={0}>{1}</color>", and tagged "【{0}】{1}".
#include <string>
#include <string_view>

namespace gb {

class LogDebug {
 public:
  static void Log(std::string_view log);
  static void Log(std::string_view log, std::string_view color);
  static void Log(std::string_view tag, std::string_view log, std::string_view color);
  static void LogError(std::string_view log);
  // With two strings, the first is the tag here, while in Log the second is the colour.
  static void LogError(std::string_view tag, std::string_view log);

  static std::string Colored(std::string_view log, std::string_view color);
  static std::string Tagged(std::string_view tag, std::string_view log);
};

}  // namespace gb
