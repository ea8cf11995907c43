#include "games/star/screen/StarParts.h"

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/device/ResourceRoot.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/NodeTweens.h"
#include "resources/ResourceManager.h"
#include "ui/localisation/LanguageTable.h"
#include "ui/localisation/StringDefs.h"

namespace gb {
namespace {

constexpr double kOpenSeconds = 0.25;
constexpr float kOpenScale = 0.8f;

void ReportMissing(const engine::Node& root, std::string_view path, std::string_view what) {
  engine::LogError("PopStar: no " + std::string(what) + " at " + root.Name() + "/" +
                   std::string(path));
}

// The game's own words (praise, the symbols switch) live beside its resources in 14 languages.
LanguageTable LoadOwnTable() {
  const std::filesystem::path file = engine::ResourceRoot() / "BuildOut/PopStar/Data/texts.json";
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  LanguageTable table = LanguageTable::Parse(text.str());
  if (table.RowCount() == 0) engine::LogError("PopStar: cannot read its texts in " + file.string());
  return table;
}

const LanguageTable& OwnTable() {
  static const LanguageTable table = LoadOwnTable();
  return table;
}

}  // namespace

engine::Node* SpawnStarTemplate(std::string_view name, engine::Node& parent) {
  ResourceManager::NodePtr tree = ResourceManager::LoadTemplate("PopStar", name);
  if (!tree) {
    engine::LogError("PopStar: template " + std::string(name) + " could not be loaded");
    return nullptr;
  }
  return parent.AddChild(std::move(tree));
}

void PlayStarOpenMotion(engine::Node& window) {
  if (engine::Node* panel = window.Find("Panel")) {
    panel->SetScale(kOpenScale);
    engine::RunTween(*panel, engine::ScaleTo(*panel, 1.0f, kOpenSeconds, engine::Ease::OutBack));
  }
  if (engine::Node* backdrop = window.Find("Backdrop")) {
    backdrop->SetOpacity(0);
    engine::RunTween(*backdrop, engine::FadeTo(*backdrop, 1.0f, kOpenSeconds));
  }
}

engine::Label* StarLabelAt(engine::Node& root, std::string_view path) {
  engine::Node* node = root.Find(path);
  engine::Label* label = node != nullptr ? node->Get<engine::Label>() : nullptr;
  if (label == nullptr) ReportMissing(root, path, "label");
  return label;
}

bool OnStarClick(engine::Node& root, std::string_view path, std::function<void()> fn) {
  engine::Node* node = root.Find(path);
  engine::Button* button = node != nullptr ? node->Get<engine::Button>() : nullptr;
  if (button == nullptr) {
    ReportMissing(root, path, "button");
    return false;
  }
  button->onClick = std::move(fn);
  return true;
}

void SetLocalText(engine::Label* label, std::string text) {
  if (label == nullptr) return;
  label->SetText(std::move(text));
  label->SetLanguage(StringDefs::CurrentLanguage());
}

std::string StarText(std::string_view key) {
  const LanguageTable& own = OwnTable();
  if (own.HasKey(key)) return own.GetString(key, StringDefs::CurrentLanguage());
  return StringDefs::GetString(key);
}

}  // namespace gb
