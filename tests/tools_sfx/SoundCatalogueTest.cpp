/*
 * Holds the sound catalogue against two other accounts of it: a list of the names each module
 * plays, and the sounds.json written beside the generated files. The first test works in both
 * directions, since every listed name must be found with its module and kind, and the equal totals
 * then leave no room for unlisted entries. The second needs the generated assets and also decodes
 * each clip to confirm the length the listing gives.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "GeneratedSounds.h"
#include "tools/sfx/lib/catalogue/SoundCatalogue.h"
#include "tools/sfx/lib/catalogue/SoundLibraryWriter.h"

namespace gb::sfx {
namespace {

// The names of one module are split at whitespace. Adjacent string literals join without a
// separator, so a line that is continued must end in a space; otherwise "start " and "firework"
// would be read as one name.
struct ExpectedModule {
  const char* module;
  const char* names;  // space-separated
};

// Every sound a screen or game asks for, with the module it asks in; written out by hand from the
// games' own lists so that the catalogue cannot silently drop one.
const ExpectedModule kPlayedSounds[] = {
    {"Common", "choosegame choosegame2 cannel"},
    {"Tetris",
     "danger add_tetris back button eat_star error get_gold hammer lose put_on refresh start "
     "firework newrecord HomeBG tetrisBg bg"},
    {"Number",
     "s_merged s_losegame s_combine number_bg m_getcoins m_shoot m_putOn "
     "comboo0 comboo1 comboo2 comboo3 comboo4"},
    {"PopStar", "StarBg landing level_up pop_star applause Good"},
    {"Compound",
     "1_1 1_2 1_3 1_4 1_5 1_6 1_7 1_8 1_9 1_10 1_11 "
     "2_1 2_2 2_3 2_4 2_5 2_6 2_7 2_8 2_9 2_10 2_11"},
    // jump game
    {"Jump", "jump jump_land jump_fall"},
};

// A listed name missing from this set is expected to be an effect, so a new music track has to be
// added here as well as to kPlayedSounds.
const std::set<std::string> kMusic = {"bg", "StarBg", "number_bg", "HomeBG", "danger", "tetrisBg"};

TEST(SoundCatalogue, HoldsEverySoundTheGamesPlayUnderItsModule) {
  std::size_t expected = 0;
  for (const ExpectedModule& group : kPlayedSounds) {
    std::istringstream names(group.names);
    // The loop header counts each name after its checks, giving the total that the catalogue size
    // is compared with at the end.
    for (std::string name; names >> name; ++expected) {
      SCOPED_TRACE(name);
      const SoundEntry* entry = FindSound(name);
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->module, group.module);
      EXPECT_EQ(entry->kind, kMusic.contains(name) ? SoundKind::Music : SoundKind::Effect);
    }
  }
  // One name is one sound across all modules, so no name may appear twice.
  std::set<std::string> unique;
  for (const SoundEntry& entry : SoundCatalogue()) EXPECT_TRUE(unique.insert(entry.name).second);
  // With unique names in the catalogue and every expected one found, an equal count means that it
  // holds nothing else.
  EXPECT_EQ(SoundCatalogue().size(), expected);
}

TEST(SoundCatalogue, ListingDescribesEveryGeneratedFile) {
  std::ifstream in(SoundListingPath(test::GeneratedRoot()));
  ASSERT_TRUE(in) << "sounds.json was not generated";
  const auto listing = nlohmann::json::parse(in);
  ASSERT_TRUE(listing.is_array());
  std::map<std::string, nlohmann::json> byName;
  // Indexed by name so that the order of the listing does not matter.
  for (const auto& item : listing) byName[item.at("name").get<std::string>()] = item;
  EXPECT_EQ(byName.size(), SoundCatalogue().size());
  for (const SoundEntry& entry : SoundCatalogue()) {
    SCOPED_TRACE(entry.name);
    // This must stop the test before the lookup below, because operator[] on a map would insert a
    // null item for a missing name.
    ASSERT_TRUE(byName.contains(entry.name));
    const auto& item = byName[entry.name];
    EXPECT_EQ(item.at("module"), entry.module);
    EXPECT_EQ(item.at("kind"), SoundKindName(entry.kind));
    const auto clip = test::LoadGenerated(entry);
    ASSERT_TRUE(clip.has_value());
    // One sample lasts about 23 microseconds, so a tolerance of a nanosecond demands the exact
    // sample count.
    EXPECT_NEAR(item.at("seconds").get<double>(), clip->samples.size() / 44100.0, 1e-9);
  }
}

}  // namespace
}  // namespace gb::sfx
