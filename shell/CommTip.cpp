/*
 * Builds a text chip, places it under the given parent and starts both its rise and its timed
 * removal. No state is kept between calls, so tips do not replace one another.
 */
#include "shell/CommTip.h"

#include "core/LogDebug.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeTweens.h"
#include "engine/time/Scheduler.h"
#include "resources/ResourceManager.h"
#include "ui/localisation/StringDefs.h"

namespace gb {

engine::Node* CommTip::ShowPanel(std::string_view Tip, engine::Node* parent) {
  // A null parent is passed over silently, while a missing template is logged.
  if (parent == nullptr) return nullptr;
  auto tip = ResourceManager::SpawnTemplateAt(std::string(kTemplate));
  if (!tip) {
    LogDebug::LogError("CommTip", "no template CommonTip");
    return nullptr;
  }
  tip->SetPosition({0, -100});
  tip->SetDrawingOrder(2000);
  if (engine::Node* text = tip->Find("GoMsg/TxtMsg")) {
    if (auto* label = text->Get<engine::Label>()) {
      label->SetLanguage(StringDefs::CurrentLanguage());
      label->SetText(std::string(Tip));
    }
  }
  engine::Node* placed = parent->AddChild(std::move(tip));
  engine::RunTween(*placed, engine::MoveTo(*placed, {0, 200}, 0.5, engine::Ease::OutQuad));
  engine::NodeHandle handle = placed->Handle();
  // The rise ends at 0.5 s, leaving the chip at rest for another 0.5 s. The handle covers a chip
  // destroyed before then.
  engine::MainScheduler().After(1.0, placed, [handle] {
    if (engine::Node* n = handle.Get()) n->Destroy();
  });
  return placed;
}

}  // namespace gb
