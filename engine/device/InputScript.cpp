/*
 * Turns script text into a time-ordered list of input events, and splits FILE@SECONDS arguments.
 * LoadInputScript reads a whole file and hands it to ParseInputScript, which passes each
 * meaningful line to ParseLine; a refused line is logged and the others still count. Numbers in
 * both formats go through ToNumber, so they accept the same spellings. A file that cannot be
 * opened gives nullopt, an empty one an empty list.
 */
#include "engine/device/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/base/Geometry.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// A finite decimal number spelling the whole word; "inf", "nan" and overflowing ones are refused.
std::optional<double> ToNumber(const std::string& s) {
  try {
    std::size_t used = 0;
    double v = std::stod(s, &used);
    // stod stops at the first character it cannot use: "1.5s" uses 3 of 4 and is refused. It
    // throws when there is no number or it is out of range, which the catch turns into nullopt.
    if (used != s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

// A point beyond the canvas means its edge: the game never sees a point no finger could touch.
float OnCanvas(double v, float size) {
  return static_cast<float>(std::clamp(v, 0.0, static_cast<double>(size)));
}

std::optional<ScriptedInput> ParseLine(const std::string& line) {
  std::istringstream in(line);
  std::string time, verb;
  if (!(in >> time >> verb)) return std::nullopt;
  ScriptedInput ev;
  auto t = ToNumber(time);
  if (!t || *t < 0) return std::nullopt;
  ev.time = *t;
  if (verb == "key" || verb == "keyup" || verb == "scene") {
    if (!(in >> ev.key)) return std::nullopt;
    ev.kind = verb == "key"     ? ScriptedInput::Kind::Key
              : verb == "keyup" ? ScriptedInput::Kind::KeyUp
                                : ScriptedInput::Kind::Scene;
  } else {
    if (verb == "press")
      ev.kind = ScriptedInput::Kind::Press;
    else if (verb == "move")
      ev.kind = ScriptedInput::Kind::Move;
    else if (verb == "release")
      ev.kind = ScriptedInput::Kind::Release;
    else
      return std::nullopt;
    std::string xs, ys;
    if (!(in >> xs >> ys)) return std::nullopt;
    auto x = ToNumber(xs), y = ToNumber(ys);
    if (!x || !y) return std::nullopt;
    ev.x = OnCanvas(*x, kDesignWidth);
    ev.y = OnCanvas(*y, kDesignHeight);
  }
  // A leftover word makes the whole line bad: "2 press 10 20 30" yields no event rather than one
  // at 10, 20.
  std::string extra;
  if (in >> extra) return std::nullopt;
  return ev;
}

}  // namespace

std::vector<ScriptedInput> ParseInputScript(std::string_view text) {
  std::vector<ScriptedInput> events;
  std::istringstream in{std::string(text)};
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    // getline removes only the line feed. The parser would skip a carriage return as blank space,
    // but the log line below would carry it.
    if (line.back() == '\r') line.pop_back();
    if (auto ev = ParseLine(line)) {
      events.push_back(*ev);
    } else {
      LogError("input script line " + std::to_string(number) + " skipped: " + line);
    }
  }
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptedInput& a, const ScriptedInput& b) { return a.time < b.time; });
  return events;
}

std::optional<std::vector<ScriptedInput>> LoadInputScript(const std::string& path) {
  std::ifstream file(path);
  if (!file) {
    LogError("cannot read input script " + path);
    return std::nullopt;
  }
  std::stringstream buffer;
  buffer << file.rdbuf();
  return ParseInputScript(buffer.str());
}

std::optional<TimedFile> ParseTimedFile(std::string_view text) {
  auto at = text.rfind('@');
  if (at == std::string_view::npos || at == 0) return std::nullopt;
  auto t = ToNumber(std::string(text.substr(at + 1)));
  if (!t || *t < 0) return std::nullopt;
  return TimedFile{std::string(text.substr(0, at)), *t};
}

}  // namespace engine
