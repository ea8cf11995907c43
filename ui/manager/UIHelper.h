#pragma once
// Loading a unit from its template and binding its fields; the manager's half of opening a unit.
// Messages go out under the caller's tag.
#include <memory>
#include <string_view>

#include "engine/scene/Node.h"
#include "ui/manager/UIBase.h"
#include "ui/manager/UIType.h"

namespace gb {

class UIHelper {
 public:
  // A new, inactive instance of the template named `uiName`, driven by a new T and placed under
  // `parentAnchor` with its fields bound; null when the template cannot be loaded or there is no
  // anchor to put it under.
  template <class T>
  static T* LoadUI(gb::UIType uiType, std::string_view tag, std::string_view uiName,
                   std::string_view moduleName, std::string_view assetPath,
                   engine::Node* parentAnchor) {
    std::unique_ptr<engine::Node> instance = LoadRes(tag, moduleName, assetPath);
    if (!instance) return nullptr;
    Prepare(*instance, uiName);
    T& unit = instance->Add<T>();
    return Place(unit, std::move(instance), uiType, tag, moduleName, assetPath, parentAnchor)
               ? &unit
               : nullptr;
  }

  // A new instance of template `assetPath` of module `moduleName`, or null.
  static std::unique_ptr<engine::Node> LoadRes(std::string_view tag, std::string_view moduleName,
                                               std::string_view assetPath);

  // Fills the fields the unit's class binds (UIBase::ComponentPaths). A field whose node is missing
  // is left as it was; the others are still bound.
  static void AutoSetComponentPath(std::string_view tag, UIBase& ui);

 private:
  static void Prepare(engine::Node& instance, std::string_view uiName);
  // Puts the instance under the anchor and binds it; without an anchor the instance is destroyed,
  // because a unit nobody holds would never be drawn nor freed.
  static bool Place(UIBase& unit, std::unique_ptr<engine::Node> instance, gb::UIType uiType,
                    std::string_view tag, std::string_view moduleName, std::string_view assetPath,
                    engine::Node* parentAnchor);
};

}  // namespace gb
