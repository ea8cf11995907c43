#pragma once
// Reading one template entry (a node's fields or one component's). A field that is present but of
// the wrong shape is skipped with an error line naming the template and the node's path, and so is
// every key nobody asked for (reported when the reader goes away): a typo in a template never
// breaks a screen, and never goes unnoticed.
#include <nlohmann/json.hpp>

#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Geometry.h"

namespace engine {

class Node;

std::optional<Color> ParseColor(std::string_view text);  // "#RRGGBB" or "#RRGGBBAA"

// Writes "template <source>: <node path>: <text>" to the error log; after the first hundred lines
// of one build the rest are dropped, unless `always` (the build's own limits).
void ReportTemplateError(const Node& node, std::string_view text);
void ReportTemplateError(const Node& node, std::string_view text, bool always);

// Runs `fn` once the whole tree being instantiated is built (at once when no build is running):
// for fields that name other nodes of the tree, which may not exist yet.
void RunWhenTemplateBuilt(std::function<void()> fn);

class TemplateFields {
 public:
  // `what` names the entry in error lines ("Label", or "node"). The "type" key is the factory's.
  TemplateFields(const Node& node, const nlohmann::json& entry, std::string what);
  ~TemplateFields();
  TemplateFields(const TemplateFields&) = delete;
  TemplateFields& operator=(const TemplateFields&) = delete;

  bool Has(std::string_view key) const;
  // Marks the key as read; null when absent.
  const nlohmann::json* Raw(std::string_view key);

  std::optional<float> Number(std::string_view key);
  std::optional<int> Integer(std::string_view key);
  std::optional<bool> Bool(std::string_view key);
  std::optional<std::string> String(std::string_view key);
  std::optional<Vec2> Pair(std::string_view key);          // [x, y]
  std::optional<Vec2> NumberOrPair(std::string_view key);  // 2 reads as [2, 2]
  std::optional<Color> Colour(std::string_view key);

  // One of a fixed set of words.
  template <typename E>
  std::optional<E> Choice(std::string_view key,
                          std::initializer_list<std::pair<std::string_view, E>> words);

  void Error(std::string_view key, std::string_view problem) const;

 private:
  const Node& node_;
  const nlohmann::json& entry_;
  std::string what_;
  std::set<std::string, std::less<>> read_;
  int uncaught_;
};

template <typename E>
std::optional<E> TemplateFields::Choice(
    std::string_view key, std::initializer_list<std::pair<std::string_view, E>> words) {
  auto word = String(key);
  if (!word) return std::nullopt;
  for (const auto& [name, value] : words)
    if (name == *word) return value;
  std::string known;
  for (const auto& [name, value] : words) known += (known.empty() ? "" : ", ") + std::string(name);
  Error(key, "\"" + *word + "\" is not one of " + known);
  return std::nullopt;
}

// Set by the instantiator while it builds: names the template in error lines and collects the
// work RunWhenTemplateBuilt defers.
class TemplateBuildScope {
 public:
  explicit TemplateBuildScope(std::string source);
  ~TemplateBuildScope();  // runs the deferred work of the outermost scope
  TemplateBuildScope(const TemplateBuildScope&) = delete;
  TemplateBuildScope& operator=(const TemplateBuildScope&) = delete;
};

}  // namespace engine
