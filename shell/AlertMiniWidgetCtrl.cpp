/*
 * Shows short messages on one shared widget, which is found again through a static node handle.
 * The static entry point opens the widget when the handle no longer leads to a node, then passes
 * the message on. Each accepted message gets its own line node and closes a gate for 0.5 s.
 */
#include "shell/AlertMiniWidgetCtrl.h"

#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeTweens.h"
#include "engine/time/Scheduler.h"
#include "resources/ResourceManager.h"
#include "ui/localisation/StringDefs.h"

namespace gb {

AlertMiniWidgetCtrl* AlertMiniWidgetCtrl::Current() {
  engine::Node* node = alertMinCtrl.Get();
  return node != nullptr ? node->Get<AlertMiniWidgetCtrl>() : nullptr;
}

void AlertMiniWidgetCtrl::Show(std::string_view msg) {
  AlertMiniWidgetCtrl* ctrl = Current();
  if (ctrl == nullptr) {
    ctrl = UIManager::Inst().OpenWidget<AlertMiniWidgetCtrl>(kPath);
    if (ctrl == nullptr) return;
    alertMinCtrl = ctrl->GetNode().Handle();
  }
  ctrl->ShowMessage(msg);
}

void AlertMiniWidgetCtrl::Enable(const std::any& arg) {
  // Only an argument holding exactly a std::string shows a message; any other type is ignored.
  if (const auto* msg = std::any_cast<std::string>(&arg)) ShowMessage(*msg);
}

bool AlertMiniWidgetCtrl::ShowMessage(std::string_view msg) {
  if (!isCanTip) return false;
  auto line = ResourceManager::SpawnTemplateAt(std::string(kMessageTemplate));
  if (!line) return false;
  // The gate closes after the spawn has succeeded, so a missing template does not block the next
  // message.
  isCanTip = false;
  if (engine::Node* text = line->Find("TxtMsg")) {
    if (auto* label = text->Get<engine::Label>()) {
      label->SetLanguage(StringDefs::CurrentLanguage());
      label->SetText(std::string(msg));
    }
  }
  engine::Node* placed = GetNode().AddChild(std::move(line));
  const engine::Vec2 start = placed->Position();
  engine::RunTween(*placed,
                   engine::tw::Sequence({engine::MoveTo(*placed, start + engine::Vec2{0, 200}, 2.0,
                                                        engine::Ease::OutQuad),
                                         engine::tw::Call([h = placed->Handle()] {
                                           if (engine::Node* n = h.Get()) n->Destroy();
                                         })}));
  // A line travels for 2 s but the gate reopens after 0.5 s, so several lines can be rising
  // together.
  engine::MainScheduler().After(0.5, this, [this] { isCanTip = true; });
  return true;
}

void AlertMiniWidgetCtrl::OnDestroy() {
  if (alertMinCtrl.Get() == &GetNode()) alertMinCtrl = {};
}

}  // namespace gb
