// The README's flag table and key table say what the program does: the same flags as its own
// flag table (the one --help prints) and the same rows as its key table (the manual page's).
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/KeyGuide.h"

namespace {

// The rows of the README table whose header row is `header`, as their cells.
std::vector<std::vector<std::string>> ReadmeTable(const std::string& header) {
  std::ifstream in(std::string(GB_SOURCE_DIR) + "/README.md");
  std::vector<std::vector<std::string>> rows;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line == header) {
      inside = true;
      std::getline(in, line);  // |---|---|
      continue;
    }
    if (!inside) continue;
    if (!line.starts_with("|")) break;
    // Cells are split at each "|" that is not written "\|" (a pipe inside a cell).
    std::vector<std::string> cells(1);
    for (std::size_t i = 1; i < line.size(); ++i) {
      if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '|') {
        cells.back() += line[++i];
      } else if (line[i] == '|') {
        cells.emplace_back();
      } else {
        cells.back() += line[i];
      }
    }
    cells.pop_back();  // after the closing "|"
    for (std::string& cell : cells) {
      const auto first = cell.find_first_not_of(' ');
      const auto last = cell.find_last_not_of(' ');
      cell = first == std::string::npos ? "" : cell.substr(first, last - first + 1);
    }
    rows.push_back(cells);
  }
  return rows;
}

TEST(Readme, FlagTableNamesEveryFlagOfTheProgramAndNoOther) {
  std::set<std::string> readme;
  for (const auto& row : ReadmeTable("| flag | meaning |")) {
    // "`--data-dir DIR`" or "`--help`, `--version`": the first word inside each pair of quotes.
    std::stringstream quoted(row.at(0));
    for (std::string part; std::getline(quoted, part, '`');) {
      if (std::getline(quoted, part, '`')) readme.insert(part.substr(0, part.find(' ')));
    }
  }
  app::Options options;
  app::CommandLine line(options);
  std::set<std::string> program;
  for (const CLI::Option* opt : line.Flags().get_options())
    for (const auto& name : opt->get_lnames()) program.insert("--" + name);
  EXPECT_EQ(readme, program);
}

TEST(Readme, KeyTableIsTheProgramsKeyTable) {
  std::vector<std::vector<std::string>> program;
  for (const app::KeyGuideRow& row : app::KeyGuide())
    program.push_back({row.screen, row.keys, row.does});
  EXPECT_EQ(ReadmeTable("| screen | keys | what they do |"), program);
}

}  // namespace
