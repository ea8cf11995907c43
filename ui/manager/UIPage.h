#pragma once
// A full screen; opening one closes the current page and every open window.
// Units include their kind's header, which brings the manager in: a unit registers after it.
#include "ui/manager/UIBase.h"
#include "ui/manager/UIManager.h"

namespace gb {

class UIPage : public UIBase {};

}  // namespace gb
