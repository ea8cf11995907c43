#pragma once
// A small overlay above the windows (a short tip, the tutorial hand).
// Units include their kind's header, which brings the manager in: a unit registers after it.
#include "ui/manager/UIBase.h"
#include "ui/manager/UIManager.h"

namespace gb {

class UIWidget : public UIBase {};

}  // namespace gb
