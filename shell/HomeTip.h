#pragma once
// The home's continue-or-restart question: the question box in the home's own look, with the
// home's sounds ("choosegame2" to continue, "choosegame" to restart).
#include "shell/ComTipBox.h"

namespace gb {

class HomeTip : public ComTipBox {
 public:
  std::string_view TypeName() const override { return "HomeTip"; }
  static constexpr std::string_view kTemplate = "BuildOut/Common/Templates/HomeTip";
};

}  // namespace gb
