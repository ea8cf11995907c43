/*
 * Runs the real program as a separate process and judges it by exit code, output, screenshots and
 * tree dump. The click test compares the screen before and after a scripted press, using Near for
 * pixels and FindByName for the dumped tree. The other tests mainly start the program with
 * requests it must refuse and look for the reason in its output.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/sdl/Image.h"
#include "tests/support/GameboxProcess.h"

namespace {

// The tolerance is inclusive and alpha is ignored: at the default 12, a wanted red of 91 accepts
// 79 to 103.
bool Near(engine::Color c, engine::Color want, int tolerance = 12) {
  return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
         std::abs(c.b - want.b) <= tolerance;
}

// Searches depth first, a node before its children, so the first match in tree order wins. The
// result points into the given tree and must not outlive it; null means the name was not found.
const nlohmann::json* FindByName(const nlohmann::json& node, const std::string& name) {
  if (node.value("name", "") == name) return &node;
  if (!node.contains("children")) return nullptr;
  for (const auto& child : node.at("children"))
    if (const auto* found = FindByName(child, name)) return found;
  return nullptr;
}

// A scripted click on the Play button, seen in screenshots before and after and in the tree.
TEST(GameboxE2E, ScriptedClickChangesWhatTheScreenShows) {
  e2e::TempDir dir("placeholder");
  std::ofstream(dir / "input.txt") << "# click Play\n1.0 press 375 527\n1.1 release 375 527\n";
  // The times bracket the click: first picture at 0.5, press at 1.0, release at 1.1, second
  // picture and dump at 2, quit at 2.1.
  auto run = e2e::RunGamebox({"--data-dir", dir / "data", "--scene", "Placeholder", "--input",
                              dir / "input.txt", "--screenshot", dir / "before.png@0.5",
                              "--screenshot", dir / "after.png@2", "--dump-tree",
                              dir / "tree.json@2", "--quit-after", "2.1"});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  auto before = engine::ReadImage(dir / "before.png");
  auto after = engine::ReadImage(dir / "after.png");
  ASSERT_TRUE(before && after);
  EXPECT_EQ(before->width, 750);
  EXPECT_EQ(before->height, 1334);

  const engine::Color blue{91, 99, 217, 255}, orange{255, 138, 61, 255}, yellow{255, 184, 28, 255};
  EXPECT_TRUE(Near(before->At(375, 727), blue));   // the badge before the click
  EXPECT_TRUE(Near(after->At(375, 727), orange));  // ... and after it
  EXPECT_TRUE(Near(after->At(220, 527), yellow));  // the Play button itself

  // The title is drawn: white pixels in its row.
  int white = 0;
  // Each match adds one, over 450 pixels of a single row. Tolerance 30 accepts channels from 225
  // up, which lets in slightly blended glyph edges.
  for (int x = 150; x < 600; ++x) white += Near(after->At(x, 150), {255, 255, 255, 255}, 30);
  EXPECT_GT(white, 20);

  std::ifstream treeFile(dir / "tree.json");
  auto tree = nlohmann::json::parse(treeFile);
  EXPECT_EQ(tree["scene"], "Placeholder");
  const auto* clicks = FindByName(tree["roots"][0], "Clicks");
  ASSERT_NE(clicks, nullptr);
  // A press and its release count as one click, not two.
  EXPECT_EQ(clicks->value("text", ""), "1");
}

TEST(GameboxE2E, BadFlagsFailWithUsage) {
  // The value lacks the @SECONDS part, so the message must show the expected form.
  auto run = e2e::RunGamebox({"--screenshot", "nowhere"});
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.output.find("FILE@SECONDS"), std::string::npos) << run.output;
  // What the run was asked for and cannot do is an error too, said before the program ends.
  e2e::TempDir dir("bad-asks");
  const std::string data = dir / "data";
  const struct {
    const char* what;
    std::vector<std::string> args;
    const char* says;
  } asks[] = {
      {"a misspelt screen",
       {"--data-dir", data, "--scene", "PopStra", "--quit-after", "0.2"},
       "PopStra"},
      {"an unwritable screenshot",
       {"--data-dir", data, "--screenshot", dir / "no/such/folder/shot.png@0.1", "--quit-after",
        "0.2"},
       "cannot write screenshot"},
      {"an unwritable tree dump",
       {"--data-dir", data, "--dump-tree", dir / "no/such/folder/t.json@0.1", "--quit-after",
        "0.2"},
       "cannot write tree dump"},
  };
  // Both files are due at 0.1, before the quit at 0.2, so the failed write happens within the run.
  // Their folder is never created.
  for (const auto& ask : asks) {
    auto asked = e2e::RunGamebox(ask.args);
    EXPECT_NE(asked.exitCode, 0) << ask.what << "\n" << asked.output;
    EXPECT_NE(asked.output.find(ask.says), std::string::npos) << ask.what << "\n" << asked.output;
  }
  auto version = e2e::RunGamebox({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_NE(version.output.find("gamebox"), std::string::npos);
}

// A windowed start where no display answers would run unseen until killed.
TEST(GameboxE2E, AWindowedStartWithoutADisplaySaysSoAndFails) {
  e2e::TempDir dir("no-display");
  // SDL_VIDEODRIVER is cleared as well, since it could select a driver that needs no display. The
  // 30 seconds bound the run should it start after all.
  auto run = e2e::RunGamebox({"--data-dir", dir / "data", "--quit-after", "30"},
                             {.headless = false,
                              .unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"},
                              .setEnv = {}});
  EXPECT_NE(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
}

}  // namespace
