/*
 * Keeps a node for each star on the board and animates it. stars_ maps an id to its node's handle
 * and colour; Make fills it, Remove and Clear empty it, and the other methods reach their stars
 * through it. Ids may outlive their star in hinted_ and previewed_, so a missing node is skipped.
 * Moves run in the tween group "allTween" and hint pulses in "scale", which lets a hint be stopped
 * without halting a fall.
 */
#include "games/star/screen/StarPieces.h"

#include <string>

#include "engine/scene/NodeTweens.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Action.h"
#include "games/star/rules/StarDefs.h"
#include "games/star/screen/StarLook.h"

namespace gb {
namespace {

namespace tw = engine::tw;
using star_look::getPositionByIndex;

// Indexed by ColorIndex, so the names must stand in that order.
constexpr const char* kColorNames[] = {"Red", "Yellow", "Blue", "Green", "Purple"};
constexpr float kSide = StarDefs::StarWidth;
constexpr engine::Vec2 kStarSize{kSide, kSide};
constexpr const char* kAllTween = "allTween";
constexpr const char* kScale = "scale";
constexpr double kBlinkHalf = 0.05;
// The hint pulses for a while, then rests, so a board nobody plays ends up costing nothing.
constexpr int kHintPulses = 8;
// A slow cue on a board at rest: ten steps a second read as a pulse and let the loop sleep between.
constexpr double kHintStepSeconds = 0.1;

engine::Node& Child(engine::Node& parent, const char* name, engine::Vec2 size, bool active) {
  engine::Node& n = *parent.CreateChild(name);
  n.SetSize(size);
  n.SetActive(active);
  return n;
}

}  // namespace

// Builds a star at rest with its picture, symbol and three hidden markers. The other methods find
// these children by name, so a renamed child must be renamed there too.
engine::Node& StarPieces::Make(StarId id, StarColor color, StarCell cell) {
  if (auto it = stars_.find(id); it != stars_.end()) {
    // An id used again replaces its star; without this the old node would stay on the layer with
    // no entry pointing to it.
    if (engine::Node* old = it->second.node.Get()) old->Destroy();
  }
  // Named after its colour and the cell it was made in (Red3_4), as the view names stay.
  engine::Node& star =
      *layer_.CreateChild(std::string(kColorNames[ColorIndex(color)]) + std::to_string(cell.Row) +
                          "_" + std::to_string(cell.Col));
  star.SetSize(kStarSize);
  star.SetPosition(getPositionByIndex(cell));
  Child(star, "Image", kStarSize, true).Add<engine::Sprite>();
  Child(star, "Symbol", {30, 30}, symbols_).Add<engine::Sprite>();
  Child(star, "Hover", {kSide + 4, kSide + 4}, false)
      .Add<engine::Sprite>()
      .SetTexture("BuildOut/PopStar/Sprites/Select");
  Child(star, "Delete", kStarSize, false)
      .Add<engine::Sprite>()
      .SetTexture("BuildOut/PopStar/Sprites/Delete");
  Child(star, "Select", {kSide + 10, kSide + 10}, false)
      .Add<engine::Sprite>()
      .SetTexture("BuildOut/PopStar/Sprites/Select");
  ShowColor(star, color);
  stars_[id] = Piece{star.Handle(), color};
  return star;
}

void StarPieces::ShowColor(engine::Node& star, StarColor color) const {
  if (engine::Node* image = star.Find("Image")) {
    image->Get<engine::Sprite>()->SetTexture(star_look::StarSprite(color));
  }
  if (engine::Node* symbol = star.Find("Symbol")) {
    symbol->Get<engine::Sprite>()->SetTexture(star_look::SymbolSprite(color));
    symbol->SetActive(symbols_);
  }
}

void StarPieces::Drop(StarId id, StarColor color, StarCell cell, double delay) {
  engine::Node& star = Make(id, color, cell);
  const engine::Vec2 rest = getPositionByIndex(cell);
  // Make has put the star in its cell, so it is lifted here and hangs at DropHeight until the
  // delay is over.
  star.SetPosition(rest + engine::Vec2{0, StarDefs::DropHeight});
  engine::RunTween(
      star, tw::Sequence({tw::Delay(delay), engine::MoveTo(star, rest, StarDefs::DropFallSeconds)}),
      kAllTween);
}

void StarPieces::Place(StarId id, StarColor color, StarCell cell) {
  Make(id, color, cell);
}

void StarPieces::Mark(StarId id) {
  if (engine::Node* star = StarNode(id)) {
    // Nothing turns this marker off again; it goes when the star is removed.
    if (engine::Node* marker = star->Find("Delete")) marker->SetActive(true);
  }
}

void StarPieces::Burst(StarColor color, StarCell cell) {
  engine::Node& burst = *effects_.CreateChild("PopEffect");
  burst.SetSize({110, 110});
  burst.SetPosition(getPositionByIndex(cell));
  burst.SetScale(0.5f);
  auto& sprite = burst.Add<engine::Sprite>();
  sprite.SetTexture("BuildOut/PopStar/Sprites/Burst");
  sprite.SetColor(star_look::Tint(color));
  const engine::NodeHandle handle = burst.Handle();
  // The fade is the longer of the two, so the wait after it brings the whole to PopEffectSeconds.
  // The burst has a node of its own and plays on after its star is removed.
  engine::RunTween(
      burst, tw::Sequence({tw::Parallel({engine::ScaleTo(burst, 1.4f, 0.4, engine::Ease::OutQuad),
                                         engine::FadeTo(burst, 0.0f, 0.5)}),
                           tw::Delay(StarDefs::PopEffectSeconds - 0.5), tw::Call([handle] {
                             if (engine::Node* n = handle.Get()) n->Destroy();
                           })}));
}

void StarPieces::Pop(StarId id, StarColor color, StarCell cell) {
  Burst(color, cell);
  Remove(id);
}

void StarPieces::Fall(StarId id, StarCell to, double seconds) {
  engine::Node* star = StarNode(id);
  if (star == nullptr) return;
  const engine::Vec2 rest = getPositionByIndex(to);
  const double half = StarDefs::BounceSeconds / 2;
  const engine::Vec2 up{0, StarDefs::BounceHeight};
  // seconds includes the bounce, so the fall gets what is left and must not come out negative.
  // With 0.5 s in all and a bounce of 0.2 s, say, it would be 0.3 s down, 0.1 s up and 0.1 s back.
  engine::RunTween(*star,
                   tw::Sequence({engine::MoveTo(*star, rest, seconds - StarDefs::BounceSeconds),
                                 engine::MoveTo(*star, rest + up, half, engine::Ease::OutQuad),
                                 engine::MoveTo(*star, rest, half, engine::Ease::InQuad)}),
                   kAllTween);
}

void StarPieces::Slide(StarId id, StarCell to, double seconds) {
  if (engine::Node* star = StarNode(id)) {
    engine::RunTween(*star, engine::MoveTo(*star, getPositionByIndex(to), seconds), kAllTween);
  }
}

void StarPieces::Shuffle(StarId id, StarCell to) {
  if (engine::Node* star = StarNode(id)) {
    engine::RunTween(*star,
                     engine::MoveTo(*star, getPositionByIndex(to), StarDefs::RefreshSeconds,
                                    engine::Ease::OutQuad),
                     kAllTween);
  }
}

void StarPieces::Recolour(StarId id, StarColor color) {
  auto it = stars_.find(id);
  if (it == stars_.end()) return;
  // The node stays, and with it any move or marker; only the pictures change.
  it->second.color = color;
  if (engine::Node* star = it->second.node.Get()) ShowColor(*star, color);
}

void StarPieces::Remove(StarId id) {
  auto it = stars_.find(id);
  if (it == stars_.end()) return;
  if (engine::Node* star = it->second.node.Get()) star->Destroy();
  stars_.erase(it);
}

void StarPieces::Select(StarId id) {
  for (auto& [sid, piece] : stars_) {
    engine::Node* star = piece.node.Get();
    if (star == nullptr) continue;
    // One pass shows the chosen marker and hides the others, so at most one star is marked.
    if (engine::Node* marker = star->Find("Select")) marker->SetActive(sid == id && id != 0);
  }
}

void StarPieces::Hint(const std::vector<StarId>& group) {
  // The old hint is ended first, or its stars would go on pulsing once hinted_ is overwritten.
  StopHint();
  hinted_ = group;
  for (StarId id : group) {
    engine::Node* star = StarNode(id);
    if (star == nullptr) continue;
    engine::RunTween(
        *star,
        tw::Stepped(
            tw::Repeat(tw::Sequence({engine::ScaleTo(*star, 0.8f, StarDefs::HintPulseSeconds),
                                     engine::ScaleTo(*star, 1.0f, StarDefs::HintPulseSeconds)}),
                       kHintPulses),
            kHintStepSeconds),
        kScale);
  }
}

void StarPieces::StopHint() {
  if (hinted_.empty()) return;
  // The pulses stop before the scale is reset, or they would shrink the stars again. A pulse cut
  // short can leave a star at, say, 0.9.
  engine::MainTweens().KillGroup(kScale);
  for (StarId id : hinted_) {
    if (engine::Node* star = StarNode(id)) star->SetScale(1.0f);
  }
  hinted_.clear();
}

void StarPieces::Blink(const std::vector<StarId>& stars) {
  for (StarId id : stars) {
    engine::Node* star = StarNode(id);
    engine::Node* image = star != nullptr ? star->Find("Image") : nullptr;
    if (image == nullptr) continue;
    // A blink is 0.05 s out and 0.05 s in, 0.1 s together, run once more than LeaveBlinkCount; the
    // last one ends with the picture fully visible.
    engine::RunTween(*image,
                     tw::Repeat(tw::Sequence({engine::FadeTo(*image, 0.0f, kBlinkHalf),
                                              engine::FadeTo(*image, 1.0f, kBlinkHalf)}),
                                StarDefs::LeaveBlinkCount + 1),
                     kAllTween);
  }
}

void StarPieces::Preview(const std::vector<StarId>& group) {
  // The old group is cleared before the new one is lit, so a star in both stays lit.
  for (StarId id : previewed_) {
    if (engine::Node* star = StarNode(id)) star->Find("Hover")->SetActive(false);
  }
  previewed_ = group;
  for (StarId id : previewed_) {
    if (engine::Node* star = StarNode(id)) star->Find("Hover")->SetActive(true);
  }
}

void StarPieces::Clear() {
  // The group is killed directly, because StopHint would also rescale stars that are about to be
  // destroyed.
  engine::MainTweens().KillGroup(kScale);
  for (auto& [id, piece] : stars_) {
    if (engine::Node* star = piece.node.Get()) star->Destroy();
  }
  stars_.clear();
  previewed_.clear();
  hinted_.clear();
}

void StarPieces::SetSymbols(bool shown) {
  // Kept for stars made later; the loop sees to those already on the board.
  symbols_ = shown;
  for (auto& [id, piece] : stars_) {
    engine::Node* star = piece.node.Get();
    if (star == nullptr) continue;
    if (engine::Node* symbol = star->Find("Symbol")) symbol->SetActive(shown);
  }
}

// Null both for an unknown id and for a star whose node has gone, so callers check it.
engine::Node* StarPieces::StarNode(StarId id) const {
  auto it = stars_.find(id);
  return it == stars_.end() ? nullptr : it->second.node.Get();
}

}  // namespace gb
