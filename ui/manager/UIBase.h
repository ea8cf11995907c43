#pragma once
// The class that drives one UI unit: attached to the root node of the unit's template when the
// manager loads it. Derive from the kind the unit is opened as (UIPage, UIWindow, UIWidget,
// UIItem).
//
// Enable runs each time the unit is shown (the argument form when it was opened with one), Disable
// each time it is hidden; a unit adds its button listeners in Enable and removes them in Disable.
// A unit that overrides one Enable brings the other into scope with `using UIBase::Enable;`.
// Inside a unit, the member UIType hides the enumeration: name the kinds gb::UIType::Window.
#include <any>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "ui/manager/ComponentPath.h"
#include "ui/manager/UIType.h"

namespace gb {

class UIBase : public engine::Component {
 public:
  std::string_view TypeName() const override;

  virtual void Enable() {}
  virtual void Enable(const std::any& /*arg*/) {}
  virtual void Disable() {}

  // Hides this unit through the manager, as it was opened.
  void Close();

  // The fields this unit's class binds to nodes of its template; none by default.
  virtual const ComponentPathTable* ComponentPaths() const { return nullptr; }

  gb::UIType UIType = gb::UIType::Page;  // the kind it was opened as
  std::string UIName;                    // its node's name and its key in the manager
  engine::Node* Transform = nullptr;     // its root node

 private:
  mutable std::string typeName_;
};

}  // namespace gb
