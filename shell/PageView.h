#pragma once
// A horizontally paged list: the node's box is the viewport (clipped), its child "Pages" holds one
// child per page, laid out a viewport's width apart. A drag past a sixth of the width, or a quick
// flick, turns the page; shorter drags spring back. A drag that starts on a card becomes the
// list's once it has gone a little way sideways (the card's click is cancelled).
#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/time/TweenManager.h"

namespace gb {

class PageView : public engine::Component {
 public:
  std::string_view TypeName() const override { return "PageView"; }
  void Describe(nlohmann::json& entry) const override;

  int PageCount() const;
  int CurrentPage() const { return page_; }
  // Clamped to the pages there are; `animate` slides, otherwise it jumps.
  void ScrollToPage(int page, bool animate = true);
  void NextPage() { ScrollToPage(page_ + 1); }
  void PrevPage() { ScrollToPage(page_ - 1); }
  // A page turn is still sliding.
  bool Turning() const { return tween_ != 0 && engine::MainTweens().IsRunning(tween_); }

  std::function<void(int)> onPageChanged;

 protected:
  void OnAdded() override;

 private:
  engine::Node* Pages() const;
  void LayOutPages();
  void OnDrag(float dx);
  void OnRelease(float dx, float speed);
  float PageWidth() const;
  int page_ = 0;
  double pressTime_ = 0;
  engine::TweenId tween_ = 0;
};

}  // namespace gb
