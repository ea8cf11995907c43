// Which layer may include which: dependencies point down only, and game rules see nothing of the
// engine but its base. The table is checked over every source file of the tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "tests/layout/IncludeRules.h"

namespace gb::layout {
namespace {

namespace fs = std::filesystem;

// Paths come back relative to GB_SOURCE_DIR, for example "core/Random.h", because Allowed reads
// the layer from the first path component and compares prefixes such as "games/" with the start of
// the string. An absolute path would match no layer.
std::vector<std::string> SourceFiles() {
  std::vector<std::string> files;
  const fs::path root = GB_SOURCE_DIR;
  for (const char* top :
       {"engine", "core", "persistence", "resources", "ui", "platform", "shell", "games", "app"}) {
    // recursive_directory_iterator throws on a directory that does not exist, so an absent layer
    // is skipped and the scan goes on with the rest.
    if (!fs::exists(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const auto ext = entry.path().extension();
      if (ext == ".h" || ext == ".cpp") files.push_back(fs::relative(entry.path(), root).string());
    }
  }
  return files;
}

// Reads plain text without running the preprocessor, so an include inside an inactive #if block
// counts as well. A file that cannot be opened yields an empty list.
std::vector<Include> IncludesOf(const std::string& file) {
  std::ifstream in(fs::path(GB_SOURCE_DIR) / file);
  std::vector<Include> out;
  // Group 1 is the opening delimiter and group 2 the path: #include <SDL.h> becomes {"SDL.h",
  // true}. The ^ anchor leaves out an include that stands behind //. Being static, the pattern is
  // compiled once and not again for every file.
  static const std::regex line(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::string text;
  while (std::getline(in, text)) {
    std::smatch m;
    if (std::regex_search(text, m, line)) out.push_back({m[2].str(), m[1].str() == "<"});
  }
  return out;
}

TEST(IncludeRules, EveryFileIncludesOnlyWhatItsLayerMay) {
  const auto files = SourceFiles();
  // With a wrong root the list would be empty and the check below would pass without having looked
  // at anything; this ends the test first.
  ASSERT_GT(files.size(), 100u);
  std::vector<std::string> broken;
  for (const std::string& file : files) {
    for (const Include& inc : IncludesOf(file)) {
      // Violations are gathered before the test fails, so one run reports them all.
      if (!Allowed(file, inc)) broken.push_back(file + " includes " + inc.path);
    }
  }
  std::string list;
  for (const auto& b : broken) list += "\n  " + b;
  EXPECT_TRUE(broken.empty()) << broken.size() << " includes break the layering:" << list;
}

// Calls Allowed on fixed pairs that need not exist on disk, so a rule loosened by mistake shows
// even while the tree itself is in order. For example, core is level 1 and shell level 6, so
// core/EventManager.cpp may not include shell/Util.h.
TEST(IncludeRules, TheTableRefusesWhatBreaksTheLayers) {
  struct Case {
    const char* file;
    Include inc;
    bool allowed;
  } cases[] = {
      {"games/star/rules/StarBoard.cpp", {"engine/scene/Node.h", false}, false},
      {"games/star/rules/StarBoard.cpp", {"engine/base/Log.h", false}, true},
      {"games/star/rules/StarBoard.cpp", {"games/block/rules/Cell.h", false}, false},
      {"games/star/rules/StarBoard.cpp", {"games/star/rules/StarDefs.h", false}, true},
      {"games/star/rules/StarBoard.cpp", {"persistence/GameStore.h", false}, true},
      {"games/star/rules/StarBoard.cpp", {"persistence/Cookie.h", false}, false},
      {"games/star/rules/StarBoard.cpp", {"SDL.h", true}, false},
      {"games/star/rules/StarBoard.cpp", {"nlohmann/json.hpp", true}, true},
      {"games/star/rules/StarBoard.cpp", {"vector", true}, true},
      {"games/star/screen/StarScene.cpp", {"engine/scene/Node.h", false}, true},
      {"games/star/screen/StarScene.cpp", {"games/merge/screen/TileLook.h", false}, false},
      {"core/EventManager.cpp", {"shell/Util.h", false}, false},
      {"engine/scene/Node.cpp", {"core/Timer.h", false}, false},
      {"persistence/Cookie.cpp", {"ui/manager/UIRoot.h", false}, false},
      {"shell/HomeManager.cpp", {"games/block/screen/StartupScene.h", false}, false},
      {"app/main.cpp", {"games/block/screen/StartupScene.h", false}, true},
      {"core/Startup.cpp", {"SDL.h", true}, false},
      {"platform/bridge/AdManager.cpp", {"ui/manager/UIRoot.h", false}, false},
      {"platform/host/DesktopHost.cpp", {"platform/promotion/SelfAdsCtrl.h", false}, false},
      {"platform/promotion/SelfAdsCtrl.cpp", {"ui/manager/UIBase.h", false}, true},
      {"engine/web/PageFrames.cpp", {"emscripten/html5.h", true}, true},
      {"engine/sdl/LazyLibrary.h", {"engine/web/LinkedLibraries.h", false}, true},
      {"app/main.cpp", {"emscripten.h", true}, false},
      {"shell/HomeView.cpp", {"emscripten/html5.h", true}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Allowed(c.file, c.inc), c.allowed) << c.file << " -> " << c.inc.path;
  }
}

// The browser is the engine's business: nothing outside it asks which platform it was built for.
TEST(IncludeRules, OnlyTheEngineKnowsItMayRunInABrowser) {
  std::vector<std::string> knowing;
  for (const std::string& file : SourceFiles()) {
    if (file.starts_with("engine/")) continue;
    std::ifstream in(fs::path(GB_SOURCE_DIR) / file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The whole text is searched, comments and strings included, so a mere mention outside engine/
    // fails. The match is case-sensitive: lower-case header names such as emscripten.h are left to
    // Allowed.
    if (text.find("__EMSCRIPTEN__") != std::string::npos ||
        text.find("EMSCRIPTEN_") != std::string::npos)
      knowing.push_back(file);
  }
  std::string list;
  for (const auto& k : knowing) list += "\n  " + k;
  EXPECT_TRUE(knowing.empty()) << "outside engine/, these name the web platform:" << list;
}

}  // namespace
}  // namespace gb::layout
