#pragma once
// Store paths of the shared panels that TemplateManager spawns.
#include <string_view>

namespace gb {

struct TemplatePath {
  static constexpr std::string_view ShopPanel = "BuildOut/Common/Templates/ShopPanel";
  static constexpr std::string_view GetCoinPanel = "BuildOut/Common/Templates/GetCoinPanel";
  static constexpr std::string_view ComTipBox = "BuildOut/Common/Templates/ComTipBox";
};

}  // namespace gb
