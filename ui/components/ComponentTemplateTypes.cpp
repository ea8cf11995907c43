/*
 * Registers both halves of the UI component types, animation types first.
 */
#include "ui/components/ComponentTemplateTypes.h"

namespace gb {

void RegisterUIComponentTypes() {
  RegisterAnimationComponentTypes();
  RegisterScreenComponentTypes();
}

}  // namespace gb
