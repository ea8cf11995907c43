/*
 * Adds one labelled switch to an open settings panel. AddTo first checks that the tree is the
 * expected one and that the row is not there yet, then enlarges the panel's two backing nodes,
 * builds the row and hands the caller's callback to the toggle. Nothing is kept here: the row's
 * name in the tree is the only record that it was added.
 */
#include "games/star/screen/StarSettingsRow.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Toggle.h"
#include "games/star/screen/StarParts.h"
#include "resources/ResourceManager.h"

namespace gb {
namespace {

constexpr float kGrow = 130.0f;   // the panel grows downward by one line
constexpr float kRowY = -435.0f;  // below the home and continue buttons
constexpr const char* kRowName = "StarSymbols";

void GrowDown(engine::Node* node) {
  // A missing node is skipped, so a panel without a Shadow still grows its Body.
  if (node == nullptr) return;
  node->SetSize({node->Size().x, node->Size().y + kGrow});
  // Half the growth comes off y, so a node positioned by its centre keeps its top edge: 130
  // taller, 65 lower.
  node->SetPosition({node->Position().x, node->Position().y - kGrow / 2});
}

}  // namespace

bool StarSettingsRow::AddTo(engine::Node& panel, bool on, std::function<void(bool)> changed) {
  engine::Node* content = panel.Find("Content");
  if (panel.Name() != "ComSet" || content == nullptr || content->Find("Body") == nullptr) {
    engine::LogError("PopStar: the settings panel has no Content/Body; no symbols switch added");
    return false;
  }
  // A repeated call must stop before GrowDown, or the panel would gain another 130 each time; the
  // existing row keeps its earlier callback.
  if (content->Find(kRowName) != nullptr) return true;
  GrowDown(content->Find("Shadow"));
  GrowDown(content->Find("Body"));
  engine::Node& row = *content->CreateChild(kRowName);
  row.SetPosition({0, kRowY});
  row.SetSize({560, 96});
  engine::Node& text = *row.CreateChild("Label");
  text.SetPosition({-110, 0});
  text.SetSize({300, 80});
  auto& label = text.Add<engine::Label>("", 34.0f, engine::Color{42, 46, 82, 255});
  label.SetBold(true);
  label.SetWrap(true);
  label.SetAlign(engine::TextAlign::Left);
  SetLocalText(&label, StarText("StarSymbols"));
  ResourceManager::NodePtr toggle = ResourceManager::LoadTemplate("Common", "Shared/Toggle");
  if (!toggle) return false;
  engine::Node* node = row.AddChild(std::move(toggle));
  node->SetName("Toggle");
  node->SetPosition({190, 0});
  if (auto* t = node->Get<engine::Toggle>()) {
    // The state is set before the callback is attached, so showing the stored value cannot call
    // changed.
    t->SetIsOn(on, false);
    t->onChanged = std::move(changed);
  }
  return true;
}

}  // namespace gb
