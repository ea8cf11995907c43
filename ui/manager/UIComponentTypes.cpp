/*
 * Gathers the UI component registrations in one call, which must precede loading templates that
 * use them.
 */
#include "ui/manager/UIComponentTypes.h"

#include "ui/components/LanguageSet.h"
#include "ui/localisation/TransTxt.h"
#include "ui/manager/UIRoot.h"

namespace gb {

void UIComponentTypes::Register() {
  UIRoot::RegisterComponentType();
  TransTxt::RegisterComponentType();
  LanguageSet::RegisterComponentType();
}

}  // namespace gb
