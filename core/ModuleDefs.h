/*
 * Compile-time names for the resource modules; the views point at string literals, so they stay
 * valid throughout the run.
 */
#pragma once
// Resource module names.
#include <string_view>

namespace gb {

struct ModuleDefs {
  static constexpr std::string_view Tetris = "Tetris";
  static constexpr std::string_view Number = "Number";
  static constexpr std::string_view PopStar = "PopStar";
  static constexpr std::string_view Compound = "Compound";
  static constexpr std::string_view Common = "Common";
};

}  // namespace gb
