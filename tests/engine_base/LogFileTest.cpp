#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "engine/base/Log.h"

namespace {

std::vector<std::string> LinesOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Numbered(int n) {
  return "line " + std::to_string(100 + n) + " of the log, padded to about forty";
}

TEST(LogFile, PastItsCapMovesAsideAndKeepsTheLatestLines) {
  ScratchDir dir;
  const auto file = dir / "gamebox.log";
  const auto older = dir / "gamebox.log.1";
  constexpr std::uintmax_t kCap = 300;
  engine::SetLogToStderr(false);
  engine::SetLogFile(file, kCap);
  for (int n = 0; n < 20; ++n) engine::LogInfo(Numbered(n));
  // A later run appends to what is there and still counts it.
  engine::SetLogFile(file, kCap);
  for (int n = 20; n < 40; ++n) engine::LogInfo(Numbered(n));

  EXPECT_LE(std::filesystem::file_size(file), kCap);
  EXPECT_LE(std::filesystem::file_size(older), kCap);
  const auto current = LinesOf(file);
  const auto previous = LinesOf(older);
  ASSERT_FALSE(current.empty());
  ASSERT_FALSE(previous.empty());
  EXPECT_EQ(current.back(), "[info] " + Numbered(39));
  // The two generations follow each other without a gap; only the oldest lines are gone.
  const int firstKept = 40 - static_cast<int>(current.size() + previous.size());
  for (std::size_t i = 0; i < previous.size(); ++i)
    EXPECT_EQ(previous[i], "[info] " + Numbered(firstKept + static_cast<int>(i)));
  EXPECT_EQ(current.front(), "[info] " + Numbered(firstKept + static_cast<int>(previous.size())));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);

  // A line longer than the cap is still written, whole.
  const std::string longLine(2 * kCap, 'x');
  engine::LogError(longLine);
  EXPECT_EQ(LinesOf(file), std::vector<std::string>{"[error] " + longLine});
  engine::SetLogFile({});
  engine::SetLogToStderr(true);
}

}  // namespace
