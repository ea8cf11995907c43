/*
 * Holds the sound name lists and the rule that splits music from effects. EffectsOf picks a
 * module's list and filters it through isBg, so a music name may stand in a list without being
 * returned as an effect.
 */
#include "resources/SoundDefs.h"

#include <algorithm>
#include <array>

namespace gb {
namespace {

// Gives 22 names, ordered "1_1" to "1_11", then "2_1" to "2_11".
std::vector<std::string> CompoundNotes() {
  std::vector<std::string> names;
  for (int prefix = 1; prefix <= 2; ++prefix)
    for (int step = 1; step <= 11; ++step)
      names.push_back(std::to_string(prefix) + "_" + std::to_string(step));
  return names;
}

constexpr std::array<std::string_view, 5> kMusic = {"bg", "StarBg", "number_bg", "HomeBG",
                                                    "danger"};

}  // namespace

const std::vector<std::string> SoundDefs::PreCommonLoad = {"choosegame", "choosegame2", "cannel"};

// Of these 15 names "danger" and "HomeBG" are music, so EffectsOf("Tetris") returns 13.
const std::vector<std::string> SoundDefs::PreLoad = {
    "danger", "add_tetris", "back",    "button", "eat_star", "error",     "get_gold", "hammer",
    "lose",   "put_on",     "refresh", "start",  "firework", "newrecord", "HomeBG"};

const std::vector<std::string> SoundDefs::PreNumberLoad = {
    "s_merged", "s_losegame", "s_combine", "number_bg", "m_getcoins", "m_shoot", "m_putOn"};

const std::vector<std::string> SoundDefs::PreStarLoad = {"StarBg",   "landing",  "level_up",
                                                         "pop_star", "applause", "Good"};

const std::vector<std::string> SoundDefs::PreCompoundLoad = CompoundNotes();

bool SoundDefs::isBg(std::string_view fileName) {
  // The whole name must match, including case: "HomeBG" is music, "homebg" would be an effect.
  return std::find(kMusic.begin(), kMusic.end(), fileName) != kMusic.end();
}

std::vector<std::string> SoundDefs::EffectsOf(std::string_view moduleName) {
  // Points at the chosen list to avoid copying it; still null after the comparisons means an
  // unknown module.
  const std::vector<std::string>* all = nullptr;
  if (moduleName == "Tetris") all = &PreLoad;
  if (moduleName == "Number") all = &PreNumberLoad;
  if (moduleName == "PopStar") all = &PreStarLoad;
  if (moduleName == "Compound") all = &PreCompoundLoad;
  if (moduleName == "Common") all = &PreCommonLoad;
  std::vector<std::string> effects;
  if (!all) return effects;
  for (const auto& name : *all)
    if (!isBg(name)) effects.push_back(name);
  return effects;
}

}  // namespace gb
