/*
 * Shows one guide step at a time over the board. Show drops the previous overlay, spawns the
 * template, then places the highlight, hand and tip from that step's data. The overlay node
 * belongs to the layer; this class keeps only a handle, through which Hide destroys it.
 */
#include "games/sliding/screen/KlotskiGuideOverlay.h"

#include "core/SharedTypes.h"
#include "engine/scene/NodeTweens.h"
#include "games/sliding/screen/KlotskiParts.h"
#include "games/sliding/screen/KlotskiText.h"
#include "ui/localisation/JsonManager.h"

namespace gb::klotski {
namespace {

// The highlight covers Width x Height as a frame of even thickness: its sides are sized, not
// stretched (a stretched 100-unit frame would draw thick sides on a long, thin rectangle).
void FitFrame(engine::Node& rect, float width, float height) {
  // The bars are moved to the edges of the new size, so a 200 x 100 highlight puts Top at y = 50
  // and Left at x = -100.
  rect.SetSize({width, height});
  if (engine::Node* fill = rect.Find("Fill")) fill->SetSize({width, height});
  const struct {
    const char* name;
    engine::Vec2 pos;
    bool across;
  } sides[] = {{"Top", {0, height / 2}, true},
               {"Bottom", {0, -height / 2}, true},
               {"Left", {-width / 2, 0}, false},
               {"Right", {width / 2, 0}, false}};
  for (const auto& side : sides) {
    engine::Node* bar = rect.Find(side.name);
    if (bar == nullptr) continue;
    // The smaller side of a bar is its thickness, whichever way it runs. It is read before the bar
    // is resized, since the new size is built from it.
    const float thick = bar->Size().x < bar->Size().y ? bar->Size().x : bar->Size().y;
    bar->SetPosition(side.pos);
    // Each bar is longer than its edge by one thickness so that the corners close: width 200 with
    // bars 4 thick gives 204, 2 extra at each end.
    bar->SetSize(side.across ? engine::Vec2{width + thick, thick}
                             : engine::Vec2{thick, height + thick});
  }
}

}  // namespace

void KlotskiGuideOverlay::Show(int step) {
  Hide();
  engine::Node* overlay = Spawn("KlotskiGuide", layer_);
  if (overlay == nullptr) return;
  // Stored before the parts are filled in, so Hide can remove the overlay even if the template
  // lacks some of them.
  shown_ = overlay->Handle();
  const GuideConfigInfo info = JsonManager::GetGuideInfo(GameType::Klotski, step);
  if (engine::Node* rect = overlay->Find("TransRect")) {
    rect->SetPosition(info.RectPos);
    rect->SetActive(info.Width > 0 && info.Height > 0);
    FitFrame(*rect, info.Width, info.Height);
  }
  if (engine::Node* finger = overlay->Find("TransFinger")) {
    finger->SetPosition(info.FingerPos);
    // A scale of zero or less would leave no proper hand, so it is taken as full size.
    finger->SetScale(info.FingerScale > 0 ? info.FingerScale : 1.0f);
    if (engine::Node* hand = finger->Find("HandImage")) {
      // A tap: the hand dips toward the tile and back, again and again until the touch.
      const engine::Vec2 rest = hand->Position();
      // One dip lasts 0.35 + 0.35 + 0.3 = 1 second, and -1 repeats it without end. Both moves use
      // absolute targets, so the hand does not drift.
      engine::RunTween(
          *hand, engine::tw::Repeat(engine::tw::Sequence(
                                        {engine::MoveTo(*hand, rest + engine::Vec2{-6, 10}, 0.35,
                                                        engine::Ease::InOutQuad),
                                         engine::MoveTo(*hand, rest, 0.35, engine::Ease::InOutQuad),
                                         engine::tw::Delay(0.3)}),
                                    -1));
    }
  }
  if (engine::Node* tip = overlay->Find("Tip")) {
    tip->SetActive(!info.TxtString.empty());
    tip->SetPosition(info.TxtPos);
    if (!info.TxtString.empty()) SetText(*tip, "TipText", Text(info.TxtString));
  }
}

void KlotskiGuideOverlay::Hide() {
  if (engine::Node* shown = shown_.Get()) shown->Destroy();
  shown_ = {};
}

}  // namespace gb::klotski
