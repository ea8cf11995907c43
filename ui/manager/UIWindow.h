#pragma once
// A dialog above the page; windows stack in the order they open.
// Units include their kind's header, which brings the manager in: a unit registers after it.
#include "ui/manager/UIBase.h"
#include "ui/manager/UIManager.h"

namespace gb {

class UIWindow : public UIBase {};

}  // namespace gb
