#pragma once
// A piece placed under a node its owner chooses; every open makes a new one, never cached.
// Units include their kind's header, which brings the manager in: a unit registers after it.
#include "ui/manager/UIBase.h"
#include "ui/manager/UIManager.h"

namespace gb {

class UIItem : public UIBase {};

}  // namespace gb
