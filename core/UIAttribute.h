#pragma once
// Registers a UI unit under its path: the template "View" of module "ModuleName", whose object is
// named "UIName" (the path's last segment) and driven by the class "UIName" + "Ctrl".
#include <string>

#include "core/ManagerAttribute.h"

namespace gb {

class UIAttribute : public ManagerAttribute {
 public:
  UIAttribute(std::string moduleName, std::string path);

  std::string ModuleName;
  std::string View;
  std::string UIName;
  std::string Ctrl;
};

}  // namespace gb
