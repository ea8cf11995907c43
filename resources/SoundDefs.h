#pragma once
// Sound names: the groups the home screens preload, each with its module, and which names are
// music (switched by "isOpenAudio"; every other name is an effect, switched by "isOpenSound").
#include <string>
#include <string_view>
#include <vector>

namespace gb {

struct SoundDefs {
  static const std::vector<std::string> PreCommonLoad;    // module "Common"
  static const std::vector<std::string> PreLoad;          // module "Tetris"
  static const std::vector<std::string> PreNumberLoad;    // module "Number"
  static const std::vector<std::string> PreStarLoad;      // module "PopStar"
  static const std::vector<std::string> PreCompoundLoad;  // module "Compound": "1_1" ... "2_11"

  static bool isBg(std::string_view fileName);
  // The effects a game plays, by its module ("Tetris", "Number", "PopStar", "Compound"); music is
  // left out (it streams when it starts). Empty for a module without a list.
  static std::vector<std::string> EffectsOf(std::string_view moduleName);
};

}  // namespace gb
