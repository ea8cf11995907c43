/*
 * Builds a node tree from JSON by recursion. InstantiateTemplate makes the root and a Builder,
 * whose BuildInto handles child entries, nested templates and overrides alike. The Builder's
 * template chain, depth and node count are shared by the whole recursion, so the limits hold
 * across nested templates, not for each one. Problems are reported and the affected piece skipped,
 * while the rest goes on building.
 */
#include "engine/scene/Template.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/Node.h"
#include "engine/scene/TemplateFields.h"

namespace engine {
namespace {

// Serves a single instantiation: the counters are never reset. It keeps a reference to the
// context, which must outlive it.
class Builder {
 public:
  // Seeding the chain catches a template that includes itself at the first reference. A named
  // source also takes one of the kMaxTemplateDepth places; an inline tree does not.
  explicit Builder(const TemplateContext& context) : context_(context) {
    if (!context.source.empty()) chain_.push_back(context.source);
  }

  // Depth counts nested entries, not tree levels: a template instance and an override each go one
  // deeper on a node that already exists. With a limit of 64, the 65th nested entry is refused.
  void BuildInto(Node& node, const nlohmann::json& entry) {
    if (depth_ >= kMaxTemplateNodeDepth) {
      ReportTemplateError(node,
                          "nested deeper than " + std::to_string(kMaxTemplateNodeDepth) +
                              " levels; the rest is left out",
                          true);
      return;
    }
    ++depth_;
    Build(node, entry);
    --depth_;
  }

 private:
  void Build(Node& node, const nlohmann::json& entry) {
    TemplateFields f(node, entry, "node");
    if (auto ref = f.String("template")) {
      // Named first so that the instance's error lines show where it is included.
      if (auto name = entry.find("name"); name != entry.end() && name->is_string())
        node.SetName(name->get<std::string>());
      Instantiate(node, *ref);
    }
    // Applied after the instance, which may have set the same fields, its name included; this
    // entry's values win.
    ApplyNodeFields(f, node);
    if (const auto* children = f.Raw("children")) BuildChildren(f, node, *children);
    if (const auto* components = f.Raw("components")) BuildComponents(f, node, *components);
    if (const auto* overrides = f.Raw("overrides")) ApplyOverrides(f, node, *overrides);
  }

  // Only templates still being expanded count as a cycle, so siblings may use the same one. If A
  // includes B and B includes A, the chain is [A, B] and the message reads "A -> B -> A".
  void Instantiate(Node& node, const std::string& ref) {
    // Once the node limit is hit, no further templates are loaded, which keeps the remaining work
    // short.
    if (full_) return;
    if (static_cast<int>(chain_.size()) >= kMaxTemplateDepth) {
      ReportTemplateError(node, "template \"" + ref + "\" nested too deeply");
      return;
    }
    for (const auto& outer : chain_) {
      if (outer != ref) continue;
      std::string cycle;
      for (const auto& step : chain_) cycle += step + " -> ";
      ReportTemplateError(node, "template cycle refused: " + cycle + ref);
      return;
    }
    // Owns the loaded JSON for as long as the nested build reads it by reference.
    std::optional<nlohmann::json> nested;
    if (context_.loadTemplate) nested = context_.loadTemplate(ref);
    if (!nested || !nested->is_object()) {
      ReportTemplateError(node, "template \"" + ref + "\" not found");
      return;
    }
    // Pushed before the build so that references inside are checked against it, and popped
    // afterwards so that later siblings may use it.
    chain_.push_back(ref);
    {
      TemplateBuildScope scope(ref);
      BuildInto(node, *nested);
    }
    chain_.pop_back();
  }

  // An absent field leaves the node as it is, which lets an override change a single value.
  static void ApplyNodeFields(TemplateFields& f, Node& node) {
    if (auto v = f.String("name")) node.SetName(*v);
    if (auto v = f.String("tag")) node.SetTag(*v);
    if (auto v = f.Pair("pos")) node.SetPosition(*v);
    if (auto v = f.Pair("size")) node.SetSize(*v);
    if (auto v = f.NumberOrPair("scale")) node.SetScale(*v);
    if (auto v = f.Number("rot")) node.SetRotation(*v);
    if (auto v = f.Pair("pivot")) node.SetPivot(*v);
    if (auto v = f.Number("opacity")) node.SetOpacity(*v);
    if (auto v = f.Bool("grey")) node.SetGrey(*v);
    if (auto v = f.Integer("order")) node.SetDrawingOrder(*v);
    if (auto v = f.Bool("clip")) node.SetClipChildren(*v);
    if (auto v = f.Bool("active")) node.SetActive(*v);
  }

  // A malformed entry is skipped, but reaching the node limit ends the whole list.
  void BuildChildren(TemplateFields& f, Node& node, const nlohmann::json& children) {
    if (!children.is_array()) {
      f.Error("children", "expected a list of nodes");
      return;
    }
    for (const auto& child : children) {
      if (!child.is_object()) {
        f.Error("children", "an entry is not a node object");
        continue;
      }
      // Asked before CreateChild, so a refused node is never made.
      if (!MayAddNode(node)) return;
      BuildInto(*node.CreateChild({}), child);
    }
  }

  // Counts a node about to be made; false, once, with an error line, past the limit.
  bool MayAddNode(Node& parent) {
    // Later calls stop here, so the error is written once. Node 20000 is still allowed and node
    // 20001 sets full_; the root is made elsewhere and not counted.
    if (full_) return false;
    if (++nodes_ <= kMaxTemplateNodes) return true;
    full_ = true;
    ReportTemplateError(
        parent, "more than " + std::to_string(kMaxTemplateNodes) + " nodes; the rest is left out",
        true);
    return false;
  }

  static void BuildComponents(TemplateFields& f, Node& node, const nlohmann::json& components) {
    if (!components.is_array()) {
      f.Error("components", "expected a list of components");
      return;
    }
    for (const auto& entry : components) {
      if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
        f.Error("components", "an entry has no \"type\"");
        continue;
      }
      const std::string type = entry["type"].get<std::string>();
      const ComponentBuilder* builder = FindComponentType(type);
      if (!builder) {
        ReportTemplateError(node, "unknown component type \"" + type + "\"");
        continue;
      }
      // Caught per component so that the others still build. What the builder changed before
      // throwing stays.
      try {
        (*builder)(node, entry);
      } catch (const std::exception& e) {
        ReportTemplateError(node, "component \"" + type + "\" failed: " + e.what());
      }
    }
  }

  // Runs after the children are built, so a path can reach the instance's children as well as
  // those listed in this entry. The target already exists and adds nothing to the node count;
  // children in the override are appended to it.
  void ApplyOverrides(TemplateFields& f, Node& node, const nlohmann::json& overrides) {
    if (!overrides.is_object()) {
      f.Error("overrides", "expected {\"child/path\": {...}}");
      return;
    }
    for (const auto& [path, entry] : overrides.items()) {
      Node* target = node.Find(path);
      if (!target) {
        ReportTemplateError(node, "override of missing node \"" + path + "\"");
        continue;
      }
      if (!entry.is_object()) {
        ReportTemplateError(node, "override of \"" + path + "\" is not a node object");
        continue;
      }
      BuildInto(*target, entry);
    }
  }

  const TemplateContext& context_;
  std::vector<std::string> chain_;  // the templates being expanded, outermost first
  int depth_ = 0;                   // entries being built, one inside the other
  int nodes_ = 0;                   // nodes made so far
  bool full_ = false;               // the node limit was reached
};

// "Module/Panel" gives "Panel"; without a slash the whole text is kept.
std::string LastSegment(const std::string& ref) {
  auto slash = ref.rfind('/');
  return slash == std::string::npos ? ref : ref.substr(slash + 1);
}

}  // namespace

std::unique_ptr<Node> InstantiateTemplate(const nlohmann::json& tree,
                                          const TemplateContext& context) {
  if (!tree.is_object()) {
    LogError("template " + (context.source.empty() ? std::string("(inline)") : context.source) +
             ": not a node object");
    return nullptr;
  }
  // The name taken from the source is a default that a "name" field replaces.
  auto root = std::make_unique<Node>(LastSegment(context.source));
  {
    TemplateBuildScope scope(context.source.empty() ? "(inline)" : context.source);
    Builder(context).BuildInto(*root, tree);
  }
  return root;
}

}  // namespace engine
