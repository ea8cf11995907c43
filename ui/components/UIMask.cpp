/*
 * Keeps a rectangle around the target in the mask's own coordinates and uses it twice: to let
 * touches through and to leave a gap in the dimming. Updates refresh it while canRefresh is set,
 * and a redraw is requested only when it changes. Two zero corners stand for no hole, which turns
 * drawing into one full band.
 */
#include "ui/components/UIMask.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "engine/scene/Node.h"
#include "engine/scene/Redraw.h"

namespace gb {
namespace {

using engine::Vec2;

}  // namespace

void UIMask::SetTarget(engine::Node* node) {
  target = node != nullptr ? node->Handle() : engine::NodeHandle();
  RefreshView();
}

void UIMask::SetColor(engine::Color color) {
  if (color_ == color) return;
  color_ = color;
  engine::MarkRedraw();
}

bool UIMask::RefreshView() {
  Vec2 lo, hi;
  if (const engine::Node* t = target.Get(); t != nullptr && !t->IsDestroyed()) {
    const engine::Rect r = t->LocalBox();
    const std::array<Vec2, 4> corners = {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y},
                                         Vec2{r.x + r.w, r.y + r.h}, Vec2{r.x, r.y + r.h}};
    const engine::Affine targetToMask =
        GetNode().DesignTransform().Inverse() * t->DesignTransform();
    // Seeded with a real corner, since starting from zero would stretch the box to include the
    // mask's origin.
    lo = hi = targetToMask.Apply(corners[0]);
    for (Vec2 c : corners) {
      const Vec2 p = targetToMask.Apply(c);
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
  }
  if (lo == targetMin && hi == targetMax) return false;
  targetMin = lo;
  targetMax = hi;
  engine::MarkRedraw();
  return true;
}

void UIMask::Update(double) {
  if (canRefresh) RefreshView();
}

bool UIMask::PassesThrough(Vec2 design) const {
  if (PassThrough()) return true;
  if (!HasHole()) return false;
  const Vec2 p = GetNode().DesignToLocal(design);
  return p.x >= targetMin.x && p.x <= targetMax.x && p.y >= targetMin.y && p.y <= targetMax.y;
}

void UIMask::Record(const engine::DrawCommand& base, engine::DrawList& out) const {
  // The pivot is a fraction of the size: a 750 x 1334 box with pivot (0.5, 0.5) runs from (-375,
  // -667) to (375, 667).
  const Vec2 lo{-base.pivot.x * base.size.x, -base.pivot.y * base.size.y};
  const Vec2 hi{lo.x + base.size.x, lo.y + base.size.y};
  if (!HasHole()) {
    RecordBand(base, lo, hi, out);
    return;
  }
  // The hole, kept inside the mask's box so the bands never cross.
  const Vec2 hLo{std::clamp(targetMin.x, lo.x, hi.x), std::clamp(targetMin.y, lo.y, hi.y)};
  // A target wholly to the right, say x 400 to 500 against an edge at 375, clamps to 375 on both
  // sides: the hole has no width and the bands cover the whole box.
  const Vec2 hHi{std::clamp(targetMax.x, lo.x, hi.x), std::clamp(targetMax.y, lo.y, hi.y)};
  // The first two bands span the full width and the other two only the hole's height, so a
  // translucent colour is not laid twice anywhere.
  RecordBand(base, {lo.x, hHi.y}, hi, out);              // above
  RecordBand(base, lo, {hi.x, hLo.y}, out);              // below
  RecordBand(base, {lo.x, hLo.y}, {hLo.x, hHi.y}, out);  // left
  RecordBand(base, {hHi.x, hLo.y}, {hi.x, hHi.y}, out);  // right
}

void UIMask::RecordBand(const engine::DrawCommand& base, Vec2 lo, Vec2 hi,
                        engine::DrawList& out) const {
  if (!(hi.x > lo.x) || !(hi.y > lo.y)) return;
  engine::DrawCommand band = base;
  band.kind = engine::DrawCommand::Kind::Rect;
  // The origin moves to the band's low corner, which is why the pivot becomes zero below.
  band.transform = base.transform * engine::Affine::Translate(lo.x, lo.y);
  band.size = {hi.x - lo.x, hi.y - lo.y};
  band.pivot = {0, 0};
  band.color = color_;
  band.cornerRadius = 0;
  out.push_back(std::move(band));
}

void UIMask::Describe(nlohmann::json& entry) const {
  entry["targetMin"] = {targetMin.x, targetMin.y};
  entry["targetMax"] = {targetMax.x, targetMax.y};
}

}  // namespace gb
