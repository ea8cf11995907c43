/*
 * Passes the material's grey flag, true or false, to the given node.
 */
#include "engine/scene/Node.h"
#include "resources/Assets.h"

namespace gb {

void Material::ApplyTo(engine::Node& node) const {
  node.SetGrey(grey);
}

}  // namespace gb
