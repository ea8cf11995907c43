/*
 * Reaches into a loaded template by path and binds its labels and buttons, turning a missing piece
 * into a log line instead of a crash. Lookups return unowned pointers into the node tree, and a
 * null passes quietly through the text setters, so callers can chain them without checks. Errors
 * name both the screen and the path that failed.
 */
#include "shell/ScreenParts.h"

#include "engine/base/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/NodeTweens.h"
#include "resources/ResourceManager.h"
#include "ui/localisation/StringDefs.h"

namespace gb::parts {
namespace {

constexpr double kOpenSeconds = 0.25;
constexpr float kOpenScale = 0.8f;

// The root of the screen the node is in names its game in the log.
std::string ScreenName(const engine::Node& node) {
  // Climbs until the parent has no parent itself, so it stops at the direct child of the tree's
  // root. A node without a parent names itself.
  const engine::Node* top = &node;
  while (top->Parent() != nullptr && top->Parent()->Parent() != nullptr) top = top->Parent();
  return top->Name();
}

void ReportMissing(const engine::Node& root, std::string_view path, std::string_view what) {
  engine::LogError(ScreenName(root) + ": no " + std::string(what) + " at " + root.Name() + "/" +
                   std::string(path));
}

}  // namespace

engine::Node* Spawn(std::string_view module, std::string_view name, engine::Node& parent) {
  ResourceManager::NodePtr tree = ResourceManager::LoadTemplate(module, name);
  if (!tree) {
    engine::LogError(std::string(module) + ": template " + std::string(name) +
                     " could not be loaded");
    return nullptr;
  }
  // Ownership of the tree moves to the parent; the returned pointer is only a view of it.
  return parent.AddChild(std::move(tree));
}

engine::Node& Required(engine::Node& root, std::string_view path) {
  if (engine::Node* node = root.Find(path)) return *node;
  ReportMissing(root, path, "node");
  // Only the last part of the path names the new node, which goes directly under the root:
  // "Panel/Title" makes "Title". Without a slash, rfind gives npos, and npos + 1 wraps to 0, so
  // the whole path is the name.
  return *root.CreateChild(std::string(path.substr(path.rfind('/') + 1)));
}

void PlayOpenMotion(engine::Node& window) {
  if (engine::Node* panel = window.Find("Panel")) {
    // The starting scale is set before the tween, which then runs from it to full size.
    panel->SetScale(kOpenScale);
    engine::RunTween(*panel, engine::ScaleTo(*panel, 1.0f, kOpenSeconds, engine::Ease::OutBack));
  }
  if (engine::Node* backdrop = window.Find("Backdrop")) {
    backdrop->SetOpacity(0);
    engine::RunTween(*backdrop, engine::FadeTo(*backdrop, 1.0f, kOpenSeconds));
  }
}

engine::Label* LabelAt(engine::Node& root, std::string_view path) {
  engine::Node* node = root.Find(path);
  engine::Label* label = node != nullptr ? node->Get<engine::Label>() : nullptr;
  if (label == nullptr) ReportMissing(root, path, "label");
  return label;
}

engine::Button* ButtonAt(engine::Node& root, std::string_view path) {
  engine::Node* node = root.Find(path);
  engine::Button* button = node != nullptr ? node->Get<engine::Button>() : nullptr;
  if (button == nullptr) ReportMissing(root, path, "button");
  return button;
}

bool OnClick(engine::Node& root, std::string_view path, std::function<void()> fn) {
  engine::Button* button = ButtonAt(root, path);
  if (button == nullptr) return false;
  // Replaces whatever handler the button had before.
  button->onClick = std::move(fn);
  return true;
}

void SetText(engine::Node& root, std::string_view path, std::string text) {
  SetLocalText(LabelAt(root, path), std::move(text));
}

void SetLocalText(engine::Label* label, std::string text) {
  if (label == nullptr) return;
  label->SetLanguage(StringDefs::CurrentLanguage());
  label->SetText(std::move(text));
}

}  // namespace gb::parts
