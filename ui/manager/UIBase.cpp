/*
 * Names a unit by its runtime class and closes it through the manager.
 */
#include "ui/manager/UIBase.h"

#include <typeinfo>

#include "core/TypeName.h"
#include "ui/manager/UIManager.h"

namespace gb {

std::string_view UIBase::TypeName() const {
  // Cached in the unit because the returned view needs storage that outlives the call.
  if (typeName_.empty()) typeName_ = DemangledName(typeid(*this));
  return typeName_;
}

void UIBase::Close() {
  UIManager::Inst().CloseUI(UIType, UIName);
}

}  // namespace gb
