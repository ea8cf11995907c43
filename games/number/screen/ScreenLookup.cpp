/*
 * Loads templates of the "Number" module into a scene and reaches their labels and buttons by node
 * path. A lookup that fails is logged with the root's name and the path, and the caller gets null
 * or false instead of a crash. Setting text goes through the label lookup, so a missing label is
 * logged once and the text is dropped.
 */
#include "games/number/screen/ScreenLookup.h"

#include "engine/base/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/NodeTweens.h"
#include "resources/ResourceManager.h"
#include "ui/localisation/StringDefs.h"

namespace gb {

engine::Node* SpawnNumberTemplate(std::string_view name, engine::Node& parent) {
  ResourceManager::NodePtr tree = ResourceManager::LoadTemplate("Number", name);
  if (!tree) {
    engine::LogError("Number: template " + std::string(name) + " could not be loaded");
    return nullptr;
  }
  // The tree is moved into the parent, so the pointer handed back does not own it.
  return parent.AddChild(std::move(tree));
}

engine::Label* NumberLabel(engine::Node& root, std::string_view path) {
  engine::Node* node = root.Find(path);
  engine::Label* label = node != nullptr ? node->Get<engine::Label>() : nullptr;
  if (label == nullptr)
    engine::LogError("Number: no label at " + root.Name() + "/" + std::string(path));
  return label;
}

bool OnNumberClick(engine::Node& root, std::string_view path, std::function<void()> fn) {
  engine::Node* node = root.Find(path);
  engine::Button* button = node != nullptr ? node->Get<engine::Button>() : nullptr;
  if (button == nullptr) {
    engine::LogError("Number: no button at " + root.Name() + "/" + std::string(path));
    return false;
  }
  button->onClick = std::move(fn);
  return true;
}

void SetNumberText(engine::Node& root, std::string_view path, const std::string& text) {
  if (engine::Label* label = NumberLabel(root, path)) {
    label->SetText(text);
    // The language is set with each text, so a label filled again after a language switch follows
    // the new one.
    label->SetLanguage(StringDefs::CurrentLanguage());
  }
}

void PlayNumberOpenMotion(engine::Node& window) {
  constexpr double kOpenSeconds = 0.25;
  if (engine::Node* panel = window.Find("Panel")) {
    // Starts at 0.8 of full size; OutBack overshoots 1.0 a little before settling on it.
    panel->SetScale(0.8f);
    engine::RunTween(*panel, engine::ScaleTo(*panel, 1.0f, kOpenSeconds, engine::Ease::OutBack));
  }
  if (engine::Node* backdrop = window.Find("Backdrop")) {
    backdrop->SetOpacity(0);
    engine::RunTween(*backdrop, engine::FadeTo(*backdrop, 1.0f, kOpenSeconds));
  }
}

}  // namespace gb
