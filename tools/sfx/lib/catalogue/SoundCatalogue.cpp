/*
 * Lists the sounds as entries that pair a name and a module with the function that renders them.
 * The helpers append their groups to one vector, which is built on the first SoundCatalogue call
 * and handed out as a read-only view from then on. Recipes are only stored here, so building or
 * searching the list renders nothing until a caller invokes an entry's recipe.
 */
#include "tools/sfx/lib/catalogue/SoundCatalogue.h"

#include <vector>

#include "tools/sfx/lib/recipes/Recipes.h"

namespace gb::sfx {
namespace {

using SoundKind::Effect;
using SoundKind::Music;

// A name is both what the game asks for and the stem of the .wav file, so renaming an entry here
// alone leaves the game asking for a file that is not written.
void AddBoxSounds(std::vector<SoundEntry>& all) {
  const std::vector<SoundEntry> box = {
      {"choosegame", "Common", Effect, recipe::ChooseGame},
      {"choosegame2", "Common", Effect, recipe::ChooseGame2},
      {"cannel", "Common", Effect, recipe::Cannel},
      {"danger", "Tetris", Music, recipe::DangerTheme},
      {"add_tetris", "Tetris", Effect, recipe::AddTetris},
      {"back", "Tetris", Effect, recipe::Back},
      {"button", "Tetris", Effect, recipe::Button},
      {"eat_star", "Tetris", Effect, recipe::EatStar},
      {"error", "Tetris", Effect, recipe::Error},
      {"get_gold", "Tetris", Effect, recipe::GetGold},
      {"hammer", "Tetris", Effect, recipe::Hammer},
      {"lose", "Tetris", Effect, recipe::Lose},
      {"put_on", "Tetris", Effect, recipe::PutOn},
      {"refresh", "Tetris", Effect, recipe::Refresh},
      {"start", "Tetris", Effect, recipe::Start},
      {"firework", "Tetris", Effect, recipe::Firework},
      {"newrecord", "Tetris", Effect, recipe::NewRecord},
      {"HomeBG", "Tetris", Music, recipe::HomeTheme},
      {"tetrisBg", "Tetris", Music, recipe::BlockTheme},
      {"bg", "Tetris", Music, recipe::CalmTheme},
  };
  all.insert(all.end(), box.begin(), box.end());
}

void AddNumberSounds(std::vector<SoundEntry>& all) {
  const std::vector<SoundEntry> number = {
      {"s_merged", "Number", Effect, recipe::Merged},
      {"s_losegame", "Number", Effect, recipe::LoseGame},
      {"s_combine", "Number", Effect, recipe::Combine},
      {"number_bg", "Number", Music, recipe::NumberTheme},
      {"m_getcoins", "Number", Effect, recipe::GetCoins},
      {"m_shoot", "Number", Effect, recipe::Shoot},
      {"m_putOn", "Number", Effect, recipe::PutOnBlock},
  };
  all.insert(all.end(), number.begin(), number.end());
  // The number game asks for "comboo" followed by the praise level, 0 to 4.
  for (int level = 0; level <= 4; ++level) {
    // The level is captured by value because the recipe runs long after this loop has ended; a
    // reference would dangle. The loop adds five entries, "comboo0" to "comboo4".
    all.push_back({"comboo" + std::to_string(level), "Number", Effect,
                   [level] { return recipe::ComboChime(level); }});
  }
}

void AddStarSounds(std::vector<SoundEntry>& all) {
  const std::vector<SoundEntry> star = {
      {"StarBg", "PopStar", Music, recipe::StarTheme},
      {"landing", "PopStar", Effect, recipe::Landing},
      {"level_up", "PopStar", Effect, recipe::LevelUp},
      {"pop_star", "PopStar", Effect, recipe::PopStar},
      {"applause", "PopStar", Effect, recipe::Applause},
      {"Good", "PopStar", Effect, recipe::Good},
  };
  all.insert(all.end(), star.begin(), star.end());
}

void AddMergeNotes(std::vector<SoundEntry>& all) {
  // "<set>_<step>": the sliding games pick one set per game and walk a shuffled bag of its steps.
  for (int set = 1; set <= 2; ++set) {
    for (int step = 1; step <= 11; ++step) {
      // Gives 2 x 11 = 22 entries, from "1_1" to "1_11" and then "2_1" to "2_11". Both numbers are
      // captured by value, as the recipe outlives the loops.
      all.push_back({std::to_string(set) + "_" + std::to_string(step), "Compound", Effect,
                     [set, step] { return recipe::MergeNote(set, step); }});
    }
  }
}

// The order of these calls is the order of the catalogue and so of the generated listing. The
// groups add up to 20 + 12 + 6 + 22 + 3 = 63 entries.
std::vector<SoundEntry> BuildCatalogue() {
  std::vector<SoundEntry> all;
  AddBoxSounds(all);
  AddNumberSounds(all);
  AddStarSounds(all);
  AddMergeNotes(all);
  // jump game
  all.push_back({"jump", "Jump", Effect, recipe::JumpOff});
  all.push_back({"jump_land", "Jump", Effect, recipe::JumpLand});
  all.push_back({"jump_fall", "Jump", Effect, recipe::JumpFall});
  return all;
}

}  // namespace

std::span<const SoundEntry> SoundCatalogue() {
  // A function-local static is initialised once, even when several threads arrive together, and
  // lives until the program exits. That keeps the returned span and the pointers from FindSound
  // valid.
  static const std::vector<SoundEntry> catalogue = BuildCatalogue();
  return catalogue;
}

// The match is exact and case-sensitive and ignores the module, so if two entries shared a name
// the earlier one would win. Returns null when nothing matches.
const SoundEntry* FindSound(std::string_view name) {
  for (const SoundEntry& entry : SoundCatalogue()) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

// The result is also the "kind" value in sounds.json, so changing the words changes that format.
const char* SoundKindName(SoundKind kind) {
  return kind == SoundKind::Music ? "music" : "effect";
}

}  // namespace gb::sfx
