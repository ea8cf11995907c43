/*
 * Shows one tutorial step at a time on a panel made from a template. Spawn attaches the component,
 * Bind looks up the parts by path, and init can then be called again for each step, reusing the
 * same nodes. A part absent from the template stays null and init skips it.
 */
#include "shell/GuidePanelCtrl.h"

#include "core/ModuleDefs.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeTweens.h"
#include "resources/ResourceManager.h"
#include "ui/localisation/StringDefs.h"

namespace gb {

GuidePanelCtrl* GuidePanelCtrl::Spawn(engine::Node& parent) {
  ResourceManager::NodePtr panel = ResourceManager::LoadTemplate(ModuleDefs::Common, kTemplate);
  if (!panel) return nullptr;
  panel->SetName("GuidePanel");
  engine::Node* added = parent.AddChild(std::move(panel));
  return added != nullptr ? &added->Add<GuidePanelCtrl>() : nullptr;
}

void GuidePanelCtrl::OnAdded() {
  Bind();
}

void GuidePanelCtrl::Bind() {
  engine::Node& root = GetNode();
  TransRect = root.Find("TransRect");
  TransFinger = root.Find("TransFinger");
  engine::Node* hand = root.Find("TransFinger/HandImage");
  HandImage = hand != nullptr ? hand->Get<engine::Sprite>() : nullptr;
  engine::Node* tip = root.Find("Tip/TipText");
  TipText = tip != nullptr ? tip->Get<engine::Label>() : nullptr;
}

// Overwrites what the previous step left behind: the finger's tween is stopped, its scale reset
// and the tip shown or hidden again.
void GuidePanelCtrl::init(const GuideConfigInfo& info) {
  if (TransRect != nullptr) {
    TransRect->SetPosition(info.RectPos);
    // The step gives a size and the node takes a scale, with 100 units as scale 1: a Width of 250
    // gives 2.5.
    TransRect->SetScale({info.Width / 100, info.Height / 100});
  }
  if (TransFinger != nullptr) {
    // The glide repeats without end, so without this the last step's tween would go on moving the
    // finger away from its new place.
    engine::MainTweens().KillOwner(TransFinger);
    TransFinger->SetPosition(info.FingerPos);
    TransFinger->SetScale(info.FingerScale > 0 ? info.FingerScale : 1.0f);
    if (info.FingerMove) {
      // The finger glides to its end and starts again, showing the move to make.
      engine::Node& finger = *TransFinger;
      // Copied because the tween outlives this call, while info is only borrowed from the caller.
      // Each round lasts 1.4 seconds: the jump back, a one-second glide and a 0.4-second rest.
      const engine::Vec2 from = info.FingerPos, to = info.FingerEndPos;
      engine::RunTween(
          finger,
          engine::tw::Repeat(engine::tw::Sequence({
                                 engine::tw::Call([&finger, from] { finger.SetPosition(from); }),
                                 engine::MoveTo(finger, to, 1.0, engine::Ease::InOutQuad),
                                 engine::tw::Delay(0.4),
                             }),
                             -1));
    }
  }
  // The text's parent is the whole tip, so hiding or moving it takes everything in the tip along
  // with the label.
  engine::Node* tip = TipText != nullptr ? TipText->GetNode().Parent() : nullptr;
  if (info.TxtString.empty()) {
    if (tip != nullptr) tip->SetActive(false);
    return;
  }
  if (tip != nullptr) {
    tip->SetActive(true);
    tip->SetPosition(info.TxtPos);
  }
  if (TipText != nullptr) {
    TipText->SetLanguage(StringDefs::CurrentLanguage());
    TipText->SetText(StringDefs::GetString(info.TxtString));
  }
}

}  // namespace gb
