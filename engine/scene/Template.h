#pragma once
// Templates: node trees written as JSON, from which screens, panels and board pieces are built.
//
// A node entry is an object; every field is optional:
//   "name":     "Title"                  node name (children are found by "/"-joined names)
//   "tag":      "anything"               the node's tag slot
//   "pos":      [x, y]                   position of the pivot in the parent, design units, y up
//   "size":     [w, h]                   box size
//   "scale":    1.2 or [sx, sy]
//   "rot":      15                       degrees, counter-clockwise
//   "pivot":    [0.5, 0.5]               0..1 inside the box
//   "active":   true
//   "opacity":  0.8                      0..1, multiplies down the subtree
//   "grey":     false                    drawn desaturated with its subtree
//   "order":    10                       drawing order (starts a sorting layer, see
//   DrawListBuilder) "clip":     true                     children clipped to this box
//   "components": [{"type": "Label", "text": "Hi", "color": "#FFFFFFCC"}, ...]
//   "children":   [ node entries ... ]
//   "template": "Common/Button"          instance of another template ("Module/Path")
//   "overrides":  {"Label": { node entry }}   entries applied to nodes below this one, by path
// Keys starting with "_" are comments. Colours are "#RRGGBB" or "#RRGGBBAA".
//
// Building a node: its "template" is built into it first; then its own fields are applied, so
// they override the instance's root fields; then its children are appended after the instance's
// children; then its components; then its overrides, each as if the entry were written on the node
// at that path. A component entry configures the node's component of that type, adding one when
// the node has none, so a component entry on an instance root (or in an override) changes only
// the fields it names. Component types come from the registry in ComponentFactory.h.
//
// Faults never stop a build: an unknown component type, a field of the wrong shape, a key nobody
// reads, a missing or cyclic nested template each write an error line naming the template and the
// node's path, and the node is built without that piece.
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Node;

struct TemplateContext {
  // The template named "Module/Path" by a "template" field; nullopt when there is none.
  std::function<std::optional<nlohmann::json>(std::string_view ref)> loadTemplate;
  // What the tree is ("Tetris/UI/GamePage"): named in error lines, it also seeds the cycle check
  // and the root's name when the JSON gives none.
  std::string source;
};

// Null (with an error line) only when `tree` is not an object.
std::unique_ptr<Node> InstantiateTemplate(const nlohmann::json& tree,
                                          const TemplateContext& context);

// Nested templates deeper than this are refused: a chain that long is a mistake.
inline constexpr int kMaxTemplateDepth = 16;
// One instantiation builds at most this deep a tree and this many nodes; past either limit the
// rest is left out with an error line. The screens need a small fraction of both, and without
// them a damaged or hostile file could exhaust the stack (nesting) or the clock (templates that
// each hold several copies of the next).
inline constexpr int kMaxTemplateNodeDepth = 64;
inline constexpr int kMaxTemplateNodes = 20000;

}  // namespace engine
