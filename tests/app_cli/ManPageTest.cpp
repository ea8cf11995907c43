/*
 * Checks the manual page generator by searching its output for exact roff fragments. The first
 * test builds the expected entries from the live flag table, so a new flag is covered without a
 * change here; the others use small fixed inputs for the escaping and for the order of sections.
 */
#include "app/ManPage.h"

#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

// Every flag --help lists is in the manual, with its value name and its help line.
TEST(ManPage, ListsEveryFlagOfTheTableWithValueAndHelp) {
  app::Options options;
  app::CommandLine line(options);
  app::ManPageInfo info{"gamebox", 6, "gamebox 1.0", "2026-01-01", "a summary", {}, {}};
  const std::string page = app::ManPage(line.Flags(), info);

  int flags = 0;
  for (const CLI::Option* opt : line.Flags().get_options()) {
    // The entry is looked up once per long name; an option with only a short name adds nothing to
    // the count.
    for (const auto& name : opt->get_lnames()) {
      // The flag's entry: its names (bold), its value name (italic), then its help line.
      std::string entry = "\\fB" + app::RoffText("--" + name) + "\\fR";
      if (auto value = opt->get_type_name(); !value.empty())
        entry += " \\fI" + app::RoffText(value) + "\\fR";
      entry += "\n" + app::RoffText(opt->get_description()) + "\n";
      EXPECT_NE(page.find(entry), std::string::npos) << entry;
      ++flags;
    }
  }
  // A floor on the count, so that the loop cannot pass by finding no flags at all.
  EXPECT_GE(flags, 14);
  // Searching backwards from position 0 can only match at the very start, so the header must be
  // the first thing on the page.
  EXPECT_EQ(page.rfind(".TH GAMEBOX 6 \"2026-01-01\" \"gamebox 1.0\"", 0), 0u);
}

// A dot or an apostrophe is guarded only at the start of a line, where roff would read a request;
// the last case shows both left alone in mid-line.
TEST(ManPage, TextIsEscapedSoRoffReadsItLiterally) {
  const struct {
    const char* text;
    const char* roff;
  } cases[] = {
      {"--data-dir", "\\-\\-data\\-dir"},
      {"C:\\games", "C:\\egames"},
      {".quit is not a request", "\\&.quit is not a request"},
      {"'quoted", "\\&'quoted"},
      {"one\n.two", "one\n\\&.two"},
      {"a.b 'c'", "a.b 'c'"},
  };
  for (const auto& c : cases) EXPECT_EQ(app::RoffText(c.text), c.roff) << c.text;
}

TEST(ManPage, ProseSectionsFollowTheOptions) {
  CLI::App flags("test");
  app::ManPageInfo info{"tool", 1, "tool 2", "", "does things", {{"", "Plain text."}}, {}};
  // An item with a name becomes a tagged entry, and one without becomes a plain paragraph.
  info.after = {{"Files", {{"~/.tool", "its data"}, {"", "A closing line."}}}};
  const std::string page = app::ManPage(flags, info);
  const auto options = page.find(".SH OPTIONS");
  const auto files = page.find(".SH FILES\n.TP\n\\fB~/.tool\\fR\nits data\n.PP\nA closing line.\n");
  ASSERT_NE(options, std::string::npos);
  ASSERT_NE(files, std::string::npos) << page;
  EXPECT_LT(options, files);
  EXPECT_NE(page.find(".SH DESCRIPTION\n.PP\nPlain text.\n"), std::string::npos);
}

}  // namespace
