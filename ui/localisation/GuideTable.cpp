/*
 * Turns the tutorial layout JSON into steps keyed by game name and then by step number as text,
 * and looks them up again. Parse walks the array of game entries, and a StepReader made for each
 * member turns it into a GuideConfigInfo while labelling its complaints with the game and step.
 * Bad data does not stop the load: a wrong value is logged and read as zero or left at its
 * default, while an unusable step or entry is logged and skipped. Find logs nothing and answers a
 * miss with a default step.
 */
#include "ui/localisation/GuideTable.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/FloatText.h"
#include "engine/base/Log.h"

namespace gb {
namespace {

using nlohmann::json;

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Gives nullopt, without logging, for blank text and for types other than number or string; the
// caller does the complaining. " +12.5 " is trimmed, loses its plus and is parsed as "12.5".
std::optional<float> Parse(const json& value) {
  if (value.is_number()) return value.get<float>();
  if (!value.is_string()) return std::nullopt;
  std::string_view text = Trim(value.get_ref<const std::string&>());
  if (text.size() > 1 && text.front() == '+') text.remove_prefix(1);  // from_chars takes no '+'
  if (text.empty()) return std::nullopt;
  return engine::ParseFloat(text);
}

void LogProblem(std::string_view what) {
  engine::LogError("【JsonManager】guide table: " + std::string(what));
}

// Reads the values of one step, naming the step in every complaint.
class StepReader {
 public:
  explicit StepReader(std::string where) : where_(std::move(where)) {}

  // Layout numbers are written either as numbers or as their text ("-120.5"). Only finite values
  // are positions; anything else would place the view out of reach.
  float Number(const json& value, std::string_view name) const {
    if (const std::optional<float> number = Parse(value); number && std::isfinite(*number))
      return *number;
    Complain(std::string(name) + " is not a number: " + value.dump());
    return 0;
  }

  // `absent` stands in only for a missing member, and quietly. A member that is present but
  // unreadable gives 0 with a complaint, so a scale of "big" becomes 0, not 1.
  float Number(const json& object, std::string_view member, float absent) const {
    const auto it = object.find(member);
    return it == object.end() ? absent : Number(*it, member);
  }

  engine::Vec2 Point(const json& object, std::string_view member) const {
    const auto it = object.find(member);
    if (it == object.end()) return {};
    // Numbers returns exactly the count asked for even on bad input, so both indexes exist.
    const std::vector<float> xy = Numbers(*it, member, 2);
    return {xy[0], xy[1]};
  }

  // The first `count` entries of an array; missing ones are 0.
  std::vector<float> Numbers(const json& value, std::string_view name, std::size_t count) const {
    std::vector<float> out(count, 0.0f);
    if (!value.is_array()) {
      Complain(std::string(name) + " is not an array");
      return out;
    }
    // A short array still yields what it has: [10] read as a point gives (10, 0) and one
    // complaint. Extra entries are ignored without a message.
    if (value.size() < count)
      Complain(std::string(name) + " has fewer than " + std::to_string(count) + " numbers");
    for (std::size_t i = 0; i < count && i < value.size(); ++i)
      out[i] = Number(value[i], std::string(name) + "[" + std::to_string(i) + "]");
    return out;
  }

  // Null means absent (quiet) or of the wrong type (logged). The pointer refers into `parent`, so
  // the parsed document must outlive its use.
  const json* Object(const json& parent, std::string_view member) const {
    const auto it = parent.find(member);
    if (it == parent.end()) return nullptr;
    if (it->is_object()) return &*it;
    Complain(std::string(member) + " is not an object");
    return nullptr;
  }

  void Complain(const std::string& what) const { LogProblem(where_ + ": " + what); }

 private:
  std::string where_;
};

void ReadText(const StepReader& reader, const json& text, GuideConfigInfo& info) {
  if (const auto key = text.find("Text"); key != text.end()) {
    if (key->is_string())
      info.TxtString = key->get<std::string>();
    else
      reader.Complain("Text.Text is not a string");
  }
  info.TxtPos = reader.Point(text, "Pos");
}

void ReadFinger(const StepReader& reader, const json& finger, GuideConfigInfo& info) {
  info.FingerPos = reader.Point(finger, "Pos");
  const bool hasEnd = finger.contains("EndPos");
  // Without an end the finger rests at its start, so FingerEndPos is still a usable position. An
  // end equal to the start also counts as no movement.
  info.FingerEndPos = hasEnd ? reader.Point(finger, "EndPos") : info.FingerPos;
  info.FingerMove = hasEnd && !(info.FingerEndPos == info.FingerPos);
  info.FingerScale = reader.Number(finger, "scale", 1.0f);  // no scale: the finger's own size
}

GuideConfigInfo ReadStep(const StepReader& reader, int stepNumber, const json& step) {
  GuideConfigInfo info;
  info.GuideStep = stepNumber;
  // A step without a Rect keeps a zero-sized frame at the origin, and no complaint is logged.
  if (const auto rect = step.find("Rect"); rect != step.end()) {
    const std::vector<float> r = reader.Numbers(*rect, "Rect", 4);
    info.RectPos = {r[0], r[1]};
    info.Width = r[2];
    info.Height = r[3];
  }
  if (const json* text = reader.Object(step, "Text")) ReadText(reader, *text, info);
  if (const json* finger = reader.Object(step, "Finger")) ReadFinger(reader, *finger, info);
  return info;
}

// Step members are named "0", "1", ... exactly as a lookup writes the number; anything else
// beside "GameName" ("01", "+1") is not a step, since no lookup would ever reach it.
std::optional<int> StepNumber(std::string_view name) {
  int number = 0;
  const char* end = name.data() + name.size();
  const auto [ptr, ec] = std::from_chars(name.data(), end, number);
  if (ec != std::errc() || ptr != end || name.empty() || number < 0) return std::nullopt;
  // Writing the number back catches spellings that parse but differ from the lookup key: "-0"
  // parses as 0, yet "0" is not "-0".
  if (name != std::to_string(number)) return std::nullopt;
  return number;
}

}  // namespace

GuideTable GuideTable::Parse(std::string_view jsonText) {
  GuideTable table;
  // With exceptions off, malformed text comes back as a discarded value, which the next check must
  // catch before anything is read from it.
  const json doc = json::parse(jsonText, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_array()) {
    LogProblem(doc.is_discarded() ? "not valid JSON, no steps loaded"
                                  : "expected an array of game entries, no steps loaded");
    return table;
  }
  for (std::size_t i = 0; i < doc.size(); ++i) {
    const json& entry = doc[i];
    const auto name = entry.is_object() ? entry.find("GameName") : entry.end();
    // The object test comes first because `name` may be dereferenced only when the entry is an
    // object that has the member.
    if (!entry.is_object() || name == entry.end() || !name->is_string()) {
      LogProblem("entry " + std::to_string(i) + " has no \"GameName\" text, skipped");
      continue;
    }
    const std::string gameName = name->get<std::string>();
    if (table.games_.count(gameName) != 0) {
      LogProblem("\"" + gameName + "\" appears again, the first entry is used");
      continue;
    }
    Steps steps;
    for (const auto& [member, value] : entry.items()) {
      if (member == "GameName") continue;
      const std::optional<int> number = StepNumber(member);
      const StepReader reader(gameName + " step " + member);
      if (!number || !value.is_object()) {
        reader.Complain("not a step object, skipped");
        continue;
      }
      steps.emplace(member, ReadStep(reader, *number, value));
    }
    // A game whose steps were all skipped is still stored, so a later entry of the same name
    // counts as a repeat.
    table.games_.emplace(gameName, std::move(steps));
  }
  if (table.games_.empty()) LogProblem("no usable game entries, no steps loaded");
  return table;
}

// An unknown game and an unknown step give the same default result, whose GuideStep is 0 whatever
// step was asked for. Negative steps never match, since StepNumber rejects them.
GuideConfigInfo GuideTable::Find(std::string_view gameName, int step) const {
  const auto game = games_.find(gameName);
  if (game == games_.end()) return {};
  const auto found = game->second.find(std::to_string(step));
  return found == game->second.end() ? GuideConfigInfo{} : found->second;
}

}  // namespace gb
