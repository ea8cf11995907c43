/*
 * Resolves template node paths once the tree is built, climbing from the asking node through its
 * ancestors so that the nearest match wins. An asking node freed in the meantime drops its link
 * silently; a path that matches nothing is reported.
 */
#include "ui/components/TemplateLinks.h"

#include "engine/scene/Node.h"
#include "engine/scene/TemplateFields.h"

namespace gb {

engine::Node* FindLinked(engine::Node& from, const std::string& path) {
  for (engine::Node* at = &from; at != nullptr; at = at->Parent()) {
    // A path that resolves to the searched node itself does not count, and the climb goes on.
    if (engine::Node* found = at->Find(path); found != nullptr && found != at) return found;
  }
  return nullptr;
}

void LinkWhenBuilt(engine::Node& from, std::string what, std::string path,
                   std::function<void(engine::Node& self, engine::Node& linked)> use) {
  engine::NodeHandle handle = from.Handle();
  engine::RunWhenTemplateBuilt(
      [handle, what = std::move(what), path = std::move(path), use = std::move(use)] {
        engine::Node* self = handle.Get();
        if (self == nullptr) return;
        if (engine::Node* linked = FindLinked(*self, path)) {
          use(*self, *linked);
        } else {
          engine::ReportTemplateError(*self, what + ": no node \"" + path + "\" in the tree");
        }
      });
}

}  // namespace gb
