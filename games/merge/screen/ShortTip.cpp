/*
 * Puts a message over a parent node and lets it remove itself. Two tweens run side by side on the
 * tip: one moves it up for RiseSeconds, the other waits LifeSeconds and destroys it, so it rests
 * at the top for the last half second.
 */
#include "games/merge/screen/ShortTip.h"

#include "engine/scene/Label.h"
#include "engine/scene/NodeTweens.h"
#include "games/merge/screen/ScreenParts.h"
#include "ui/localisation/StringDefs.h"

namespace gb {

engine::Node* ShortTip::Show(const std::string& text, engine::Node& parent) {
  engine::Node* tip = SpawnCompoundTemplate("Tip", parent);
  if (tip == nullptr) return nullptr;
  tip->SetPosition({0, -100});
  if (engine::Label* label = LabelAt(*tip, "GoMsg/TxtMsg")) {
    label->SetText(text);
    label->SetLanguage(StringDefs::CurrentLanguage());
  }
  // The delayed call looks the tip up through its handle, since the tip may be gone by then.
  const engine::NodeHandle handle = tip->Handle();
  engine::RunTween(*tip, engine::MoveTo(*tip, {0, 200}, RiseSeconds, engine::Ease::OutQuad));
  engine::RunTween(*tip,
                   engine::tw::Sequence({engine::tw::Delay(LifeSeconds), engine::tw::Call([handle] {
                                           if (engine::Node* n = handle.Get()) n->Destroy();
                                         })}));
  return tip;
}

}  // namespace gb
