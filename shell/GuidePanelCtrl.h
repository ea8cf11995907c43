#pragma once
// The guide panel the number and sliding-tile games show for their tutorials: a highlight frame,
// a finger (gliding when the step says so) and a tip, placed from one step of the guide table.
#include <memory>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "ui/localisation/GuideConfigInfo.h"

namespace gb {

class GuidePanelCtrl : public engine::Component {
 public:
  static constexpr std::string_view kTemplate = "GuidePanel";  // of module "Common"

  // A new panel under `parent`, made from its template; null when the template is missing.
  static GuidePanelCtrl* Spawn(engine::Node& parent);

  std::string_view TypeName() const override { return "GuidePanelCtrl"; }

  void init(const GuideConfigInfo& info);

  engine::Sprite* HandImage = nullptr;
  engine::Label* TipText = nullptr;
  engine::Node* TransRect = nullptr;
  engine::Node* TransFinger = nullptr;

 protected:
  void OnAdded() override;

 private:
  void Bind();
};

}  // namespace gb
