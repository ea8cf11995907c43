// The real program, headless, on a fresh data folder: buy coins through the desktop host, switch
// the language there and back, switch the music off and on and the sound off, quit; a second run
// finds the purse and the settings kept, with the splash advert only from a host told to show it.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/SqlitePreferences.h"
#include "engine/sdl/Image.h"
#include "tests/support/GameboxProcess.h"

namespace {

using nlohmann::json;

// Walks depth first and tests the node before its children, so the first match in tree order wins.
// A node with no "path" reads as "" and can match only an empty search. The node must be a JSON
// object, because value() throws on other kinds. The result points into the tree passed in and
// must not outlive it.
const json* FindPath(const json& node, const std::string& path) {
  if (node.value("path", "") == path) return &node;
  if (!node.contains("children")) return nullptr;
  for (const auto& child : node.at("children"))
    if (const auto* found = FindPath(child, path)) return found;
  return nullptr;
}

const json* FindName(const json& node, const std::string& name) {
  if (node.value("name", "") == name) return &node;
  if (!node.contains("children")) return nullptr;
  for (const auto& child : node.at("children"))
    if (const auto* found = FindName(child, name)) return found;
  return nullptr;
}

// Exceptions are switched off in the parse, so a missing or broken dump comes back as a discarded
// value and not as a throw. Callers can tell by is_object() being false.
json ReadTree(const std::string& file) {
  std::ifstream in(file);
  return json::parse(in, nullptr, false);
}

std::string TextAt(const json& tree, const std::string& path) {
  const json* node = FindPath(tree["roots"][0], path);
  return node != nullptr ? node->value("text", "<no text>") : "<missing>";
}

// False for an absent node as well as for an inactive one, so a true answer also proves that the
// node is there.
bool ActiveAt(const json& tree, const std::string& path) {
  const json* node = FindPath(tree["roots"][0], path);
  return node != nullptr && node->value("activeInHierarchy", false);
}

// Canvas pixels of the controls the script presses (design units: origin centre, y up).
constexpr const char* kFirstRun = R"(# open the shop, buy the first product, confirm with the host
1.0 press 280 77
1.1 release 280 77
2.0 press 535 502
2.1 release 535 502
3.0 press 525 1217
3.1 release 525 1217
4.0 press 375 867
4.1 release 375 867
4.5 key Escape
# settings: Japanese, then English again; music off and on; close
5.0 press 675 77
5.1 release 675 77
6.0 press 375 707
6.1 release 375 707
7.0 press 235 505
7.1 release 235 505
8.0 press 375 707
8.1 release 375 707
9.0 press 515 397
9.1 release 515 397
10.0 press 565 417
10.1 release 565 417
11.0 press 565 417
11.1 release 565 417
12.0 press 671 241
12.1 release 671 241
# the sound switch of the home itself
12.5 press 445 1267
12.6 release 445 1267
)";

TEST(HomeEndToEnd, PurchaseAndSettingsSurviveARelaunch) {
  e2e::TempDir dir("shell-e2e");
  // The temporary stream closes at the end of this statement, so the script is completely on disk
  // before the program starts reading it.
  std::ofstream(dir / "first.txt") << kFirstRun;
  const std::string data = dir / "data";
  // Each dump time falls between two script steps: 3.7 after the purchase is confirmed at 3.1 and
  // before the press at 4.0, 7.6 after the language pick at 7.1, 10.6 between the two music
  // presses, and 13 after the last release at 12.6. Moving a script step means moving the dump
  // that observes it.
  auto first = e2e::RunGamebox({"--data-dir", data, "--lang", "en_US", "--input", dir / "first.txt",
                                "--dump-tree", dir / "home.json@0.5", "--dump-tree",
                                dir / "coins.json@3.7", "--dump-tree", dir / "japanese.json@7.6",
                                "--dump-tree", dir / "musicoff.json@10.6", "--dump-tree",
                                dir / "end.json@13", "--quit-after", "13.2"});
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const json home = ReadTree(dir / "home.json");
  // Must come before the indexing below, which would throw on a discarded value.
  ASSERT_TRUE(home.is_object());
  ASSERT_NE(FindName(home["roots"][0], "PageView"), nullptr)
      << "the program's first screen is not the box's home";

  const json coins = ReadTree(dir / "coins.json");
  // The panel shows the amount just bought and the chip shows the whole balance. Both say 2000
  // because the data folder started empty.
  EXPECT_EQ(TextAt(coins, "UIRoot/GetCoinPanel/Content/CoinText"), "x2000");
  EXPECT_EQ(TextAt(coins, "SetTall/CoinChip/CoinText"), "2000");

  const json japanese = ReadTree(dir / "japanese.json");
  EXPECT_EQ(TextAt(japanese, "SetTall/Title"), "ゲームボックス");
  EXPECT_EQ(TextAt(japanese, "UIRoot/ComSet/Content/Title"), "設定");

  const json musicOff = ReadTree(dir / "musicoff.json");
  EXPECT_TRUE(ActiveAt(musicOff, "UIRoot/ComSet/Content/Music/Off"));

  const json end = ReadTree(dir / "end.json");
  EXPECT_EQ(TextAt(end, "SetTall/Title"), "Game Box");
  EXPECT_FALSE(ActiveAt(end, "UIRoot/ComSet")) << "the settings were closed";
  // Sound was pressed once and music twice, so only the sound mask is left on at the end.
  EXPECT_TRUE(ActiveAt(end, "SoundToggle/Mask"));
  EXPECT_FALSE(ActiveAt(end, "MusicToggle/Mask"));

  {
    // Opened after the first run has exited, and closed by the end of this block before the second
    // run starts on the same file.
    engine::SqlitePreferences prefs(std::filesystem::path(data) / "prefs.sqlite3");
    EXPECT_EQ(prefs.GetString("GameCoin"), "2000");
    EXPECT_EQ(prefs.GetString("CurLanguage"), "EN");
    EXPECT_EQ(prefs.GetString("isOpenAudio"), "1");
    EXPECT_EQ(prefs.GetString("isOpenSound"), "0");
    EXPECT_EQ(prefs.GetString("ShowSplash"), "1");
  }

  // The device language is set to Japanese against the stored English, and there is no input
  // script, so the English title can only come from the kept settings.
  auto second =
      e2e::RunGamebox({"--data-dir", data, "--lang", "ja_JP", "--dump-tree", dir / "again.json@1",
                       "--screenshot", dir / "again.png@1", "--quit-after", "1.2"});
  ASSERT_EQ(second.exitCode, 0) << second.output;
  const json again = ReadTree(dir / "again.json");
  EXPECT_EQ(TextAt(again, "SetTall/CoinChip/CoinText"), "2000");
  EXPECT_EQ(TextAt(again, "SetTall/Title"), "Game Box") << "a stored language beats the device";
  EXPECT_TRUE(ActiveAt(again, "SoundToggle/Mask"));
  // The desktop host declines the splash the second launch asks for; one told to show adverts
  // opens with it over the home.
  EXPECT_EQ(FindName(again["roots"][1], "HostAdvert"), nullptr);
  auto shot = engine::ReadImage(dir / "again.png");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 750);
  // Same data folder again with only the host changed, so the advert's appearance is down to the
  // host.
  auto third = e2e::RunGamebox({"--data-dir", data, "--host", "desktop:adverts", "--dump-tree",
                                dir / "adverts.json@1", "--quit-after", "1.2"});
  ASSERT_EQ(third.exitCode, 0) << third.output;
  // The pointer leads into a temporary tree, so it is only compared with null within this
  // expression and not kept.
  EXPECT_NE(FindName(ReadTree(dir / "adverts.json")["roots"][1], "HostAdvert"), nullptr);
}

}  // namespace
