/*
 * Takes the text after the last slash as UIName, so "a/b/Foo" gives "Foo" and "FooCtrl"; UIName
 * must stay declared before Ctrl.
 */
#include "core/UIAttribute.h"

#include <utility>

namespace gb {
namespace {

std::string LastSegment(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

UIAttribute::UIAttribute(std::string moduleName, std::string path)
    : ManagerAttribute(path),
      ModuleName(std::move(moduleName)),
      View(path),
      UIName(LastSegment(path)),
      Ctrl(UIName + "Ctrl") {}

}  // namespace gb
