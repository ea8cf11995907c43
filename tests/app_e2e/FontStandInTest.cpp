// The package only recommends the CJK fonts: on a machine without them a Japanese player still
// gets texts, and the log names the face that stands in.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/EnvVar.h"
#include "tests/support/GameboxProcess.h"

namespace {

TEST(FontStandIn, AMissingLanguageFaceIsNamedInTheLogWithTheFaceUsedInstead) {
  e2e::TempDir dir("font-stand-in");
  // Only the TrueType folder: Debian keeps the CJK faces under opentype.
  std::ofstream(dir / "fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig>\n"
                                       "  <dir>/usr/share/fonts/truetype</dir>\n"
                                       "  <cachedir>"
                                    << (dir / "fc-cache") << "</cachedir>\n</fontconfig>\n";
  gb::test::EnvVar config("FONTCONFIG_FILE", dir / "fonts.conf");
  auto run = e2e::RunGamebox({"--data-dir", dir / "data", "--lang", "ja_JP", "--quit-after", "1"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::stringstream log;
  log << std::ifstream(dir / "data/gamebox.log").rdbuf();
  EXPECT_NE(log.str().find("[info] font \"Noto Sans CJK JP\" for language JP is not installed "
                           "(Debian: fonts-noto-cjk); \"Noto Sans\" stands in"),
            std::string::npos)
      << log.str();
}

}  // namespace
