/*
 * Reads the catalogue made by the build and checks it in two directions. Each entry must resolve
 * to a sound file and load through ResourceManager, and each name listed in SoundDefs or written
 * out here must be in the catalogue under its module. The pairs gathered in the first pass are
 * what the second looks in.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/base/Log.h"
#include "engine/device/ResourceRoot.h"
#include "resources/ResourceManager.h"
#include "resources/SoundDefs.h"

namespace {

using gb::ResourceManager;
using gb::SoundDefs;

// The generated sounds, as the build lays them out beside the binaries.
TEST(SoundCatalogue, EveryNameResolvesToAFileThroughTheLogicalPath) {
  const std::filesystem::path assets = std::filesystem::path(GB_BINARY_DIR) / "assets";
  const auto catalogueFile = assets / "BuildOut/Common/Data/sounds.json";
  std::ifstream in(catalogueFile);
  if (!in) GTEST_SKIP() << "no sound catalogue at " << catalogueFile << " (build gb_sounds first)";
  // A parse error gives a discarded value instead of throwing, which the array check then reports
  // with the file name.
  auto catalogue = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(catalogue.is_array()) << catalogueFile;

  engine::SetResourceRoot(assets);
  ResourceManager::Reset();
  // The module is part of the key because the same name under another module would not be found
  // when played.
  std::set<std::pair<std::string, std::string>> present;  // (module, name)
  for (const auto& entry : catalogue) {
    std::string module = entry.value("module", ""), name = entry.value("name", "");
    SCOPED_TRACE(module + "/" + name);
    present.emplace(module, name);
    std::string path = ResourceManager::GetRealPath(module, name, gb::ResourceType::Sound);
    // The logical path ends in .asset, which is no real file; it is stripped, and .wav or .ogg is
    // tried in its place.
    EXPECT_FALSE(engine::ResolveResource(gb::StorePath(path), {".wav", ".ogg"}).empty()) << path;
    EXPECT_TRUE(ResourceManager::LoadSound(module, name));
  }

  // What the box plays by name must be among them, under the module it is played from.
  std::vector<std::pair<std::string, std::vector<std::string>>> needed = {
      {"Common", SoundDefs::PreCommonLoad},
      {"Tetris", SoundDefs::PreLoad},
      {"Number", SoundDefs::PreNumberLoad},
      {"PopStar", SoundDefs::PreStarLoad},
      {"Compound", SoundDefs::PreCompoundLoad},
      {"Tetris", {"tetrisBg", "bg"}},
      {"Number", {"comboo0", "comboo1", "comboo2", "comboo3", "comboo4"}}};
  for (const auto& [module, names] : needed)
    for (const auto& name : names)
      EXPECT_TRUE(present.contains({module, name})) << module << "/" << name;
  ResourceManager::Reset();
}

}  // namespace
