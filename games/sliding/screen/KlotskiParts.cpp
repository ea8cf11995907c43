#include "games/sliding/screen/KlotskiParts.h"

#include "engine/base/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/NodeTweens.h"
#include "resources/ResourceManager.h"
#include "ui/localisation/StringDefs.h"

namespace gb::klotski {
namespace {

constexpr double kOpenSeconds = 0.25;
constexpr float kOpenScale = 0.8f;

void ReportMissing(const engine::Node& root, std::string_view path, std::string_view what) {
  engine::LogError("Klotski: no " + std::string(what) + " at " + root.Name() + "/" +
                   std::string(path));
}

}  // namespace

// Ownership of the loaded tree moves to the parent. The returned pointer does not own the node and
// is null when loading failed, so callers must test it.
engine::Node* Spawn(std::string_view name, engine::Node& parent) {
  ResourceManager::NodePtr tree = ResourceManager::LoadTemplate(kModule, name);
  if (!tree) {
    engine::LogError("Klotski: template " + std::string(name) + " could not be loaded");
    return nullptr;
  }
  return parent.AddChild(std::move(tree));
}

engine::Node& Required(engine::Node& root, std::string_view path) {
  if (engine::Node* node = root.Find(path)) return *node;
  ReportMissing(root, path, "node");
  // The substitute takes the last part of the path and hangs directly under root: "Board/Tiles"
  // becomes "Tiles". Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path
  // is the name.
  return *root.CreateChild(std::string(path.substr(path.rfind('/') + 1)));
}

engine::Label* LabelAt(engine::Node& root, std::string_view path) {
  engine::Node* node = root.Find(path);
  // A missing node and a node without a label end the same way: logged, and null returned.
  engine::Label* label = node != nullptr ? node->Get<engine::Label>() : nullptr;
  if (label == nullptr) ReportMissing(root, path, "label");
  return label;
}

bool OnClick(engine::Node& root, std::string_view path, std::function<void()> fn) {
  engine::Node* node = root.Find(path);
  auto* button = node != nullptr ? node->Get<engine::Button>() : nullptr;
  if (button == nullptr) {
    ReportMissing(root, path, "button");
    return false;
  }
  // Assignment replaces an earlier handler, so a button has one action at a time.
  button->onClick = std::move(fn);
  return true;
}

void SetText(engine::Node& root, std::string_view path, std::string text) {
  if (engine::Label* label = LabelAt(root, path)) {
    // Set on each write, so a label written after a language change follows the current language.
    label->SetLanguage(StringDefs::CurrentLanguage());
    label->SetText(std::move(text));
  }
}

void PlayOpenMotion(engine::Node& window) {
  if (engine::Node* panel = window.Find("Panel")) {
    // The start scale is set at once, before the tween runs. OutBack then overshoots full size
    // slightly before settling.
    panel->SetScale(kOpenScale);
    engine::RunTween(*panel, engine::ScaleTo(*panel, 1.0f, kOpenSeconds, engine::Ease::OutBack));
  }
  if (engine::Node* backdrop = window.Find("Backdrop")) {
    backdrop->SetOpacity(0);
    engine::RunTween(*backdrop, engine::FadeTo(*backdrop, 1.0f, kOpenSeconds));
  }
}

}  // namespace gb::klotski
