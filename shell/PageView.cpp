/*
 * Turns finger movement into page changes. A press stops any running slide, drags move the "Pages"
 * node directly, and release or cancel ends in ScrollToPage, the one place that changes page_ and
 * reports it. Positions are worked out from page_ and the viewport width, so page n rests at x =
 * -n times the width.
 */
#include "shell/PageView.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/scene/DragArea.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeTweens.h"
#include "engine/time/Scheduler.h"

namespace gb {

void PageView::Describe(nlohmann::json& entry) const {
  entry["page"] = page_;
  entry["pages"] = PageCount();
}

engine::Node* PageView::Pages() const {
  return GetNode().Find("Pages");
}

int PageView::PageCount() const {
  engine::Node* pages = Pages();
  return pages != nullptr ? static_cast<int>(pages->ChildCount()) : 0;
}

float PageView::PageWidth() const {
  // Never below 1, so a node without a size still gives usable offsets.
  return std::max(GetNode().Size().x, 1.0f);
}

namespace {
// How far a finger goes sideways on a card before the drag is the list's, design units.
constexpr float kSwipeStart = 24;
}  // namespace

void PageView::OnAdded() {
  GetNode().SetClipChildren(true);
  auto& drag = GetNode().GetOrAdd<engine::DragArea>();
  // A swipe pages wherever it starts, a card included; a tap still opens the card.
  drag.SetTakesSidewaysDragsAfter(kSwipeStart);
  drag.onPress = [this](const engine::TouchEvent&) {
    pressTime_ = engine::MainScheduler().Now();
    if (tween_ != 0) engine::MainTweens().Kill(tween_);
    tween_ = 0;
  };
  drag.onDrag = [this](const engine::TouchEvent& e) { OnDrag(e.design.x - e.pressDesign.x); };
  drag.onRelease = [this](const engine::TouchEvent& e) {
    const float dx = e.design.x - e.pressDesign.x;
    // A floor of one millisecond keeps the speed finite when press and release share a timestamp.
    const double held = std::max(engine::MainScheduler().Now() - pressTime_, 1e-3);
    OnRelease(dx, static_cast<float>(dx / held));
  };
  drag.onCancel = [this] { ScrollToPage(page_); };
  LayOutPages();
}

void PageView::LayOutPages() {
  engine::Node* pages = Pages();
  if (pages == nullptr) return;
  for (std::size_t i = 0; i < pages->ChildCount(); ++i) {
    pages->ChildAt(i)->SetPosition({PageWidth() * static_cast<float>(i), 0});
  }
}

void PageView::OnDrag(float dx) {
  engine::Node* pages = Pages();
  if (pages == nullptr) return;
  // Measured from the current page's resting place, not from where a stopped slide had got to.
  float x = -PageWidth() * static_cast<float>(page_) + dx;
  // Past the first and last page the list follows the finger only halfway.
  const float minX = -PageWidth() * static_cast<float>(std::max(PageCount() - 1, 0));
  // With two pages 750 wide, dragging page 0 right by 100 shows x = 50, and dragging page 1 left
  // by 100 shows -800 instead of -850.
  if (x > 0) x *= 0.5f;
  if (x < minX) x = minX + (x - minX) * 0.5f;
  pages->SetPosition({x, pages->Position().y});
}

void PageView::OnRelease(float dx, float speed) {
  const bool far = std::fabs(dx) > PageWidth() / 6;
  // At width 750 a slow drag needs more than 125 units. A 60-unit drag in 0.05 seconds has speed
  // 1200 and turns the page too, while the 30-unit minimum keeps a jittery tap from doing so.
  const bool flick = std::fabs(speed) > 900 && std::fabs(dx) > 30;
  int target = page_;
  if (far || flick) target += dx < 0 ? 1 : -1;
  ScrollToPage(target);
}

void PageView::ScrollToPage(int page, bool animate) {
  // Repeated on every scroll, so pages added or a width changed since the last one are taken into
  // account.
  LayOutPages();
  const int last = std::max(PageCount() - 1, 0);
  const int target = std::clamp(page, 0, last);
  const bool changed = target != page_;
  page_ = target;
  if (engine::Node* pages = Pages()) {
    const engine::Vec2 to{-PageWidth() * static_cast<float>(page_), pages->Position().y};
    if (tween_ != 0) engine::MainTweens().Kill(tween_);
    tween_ = 0;
    if (animate) {
      tween_ = engine::RunTween(*pages, engine::MoveTo(*pages, to, 0.3, engine::Ease::OutCubic));
    } else {
      pages->SetPosition(to);
    }
  }
  // Called as soon as the target is fixed, without waiting for the slide. Springing back, or
  // pushing past either end, leaves page_ unchanged and makes no call.
  if (changed && onPageChanged) onPageChanged(page_);
}

}  // namespace gb
