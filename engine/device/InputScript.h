#pragma once
// Scripted input for automated runs. One event per line:
//   SECONDS press|move|release X Y     (X, Y in canvas pixels from the top-left corner; points
//                                      beyond the canvas are moved onto its edge)
//   SECONDS key NAME
//   SECONDS keyup NAME                 (the key let go; "key" alone is a press)
//   SECONDS scene NAME                 (that screen opens, as if a button led there; the log
//                                      says how much memory the process held just before)
// Blank lines and lines starting with '#' are skipped. Times are on the game clock. Numbers must be
// finite: a line with "inf", "nan" or one too large for a double is bad.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ScriptedInput {
  enum class Kind { Press, Move, Release, Key, KeyUp, Scene };
  double time = 0;
  Kind kind = Kind::Press;
  float x = 0, y = 0;
  std::string key;  // or the screen's name
};

// Bad lines are reported through the log with their line number and skipped. Events come back
// sorted by time (stable for equal times).
std::vector<ScriptedInput> ParseInputScript(std::string_view text);
std::optional<std::vector<ScriptedInput>> LoadInputScript(const std::string& path);

// Parses "FILE@SECONDS" (the screenshot and tree-dump flags).
struct TimedFile {
  std::string path;
  double time = 0;
};
std::optional<TimedFile> ParseTimedFile(std::string_view text);

}  // namespace engine
