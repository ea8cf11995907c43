/*
 * Checks that files are replaced whole or not at all, that reads tell a missing file from one over
 * the limit, and that abandoned temporary files are cleared. Each test works in a ScratchDir of
 * its own and counts directory entries or captures the log to see side effects that a return value
 * would not show.
 */
#include "engine/base/AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "engine/base/Log.h"

namespace {

// Counts files and folders directly inside dir, without descending.
std::size_t EntriesIn(const std::filesystem::path& dir) {
  std::size_t n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    (void)entry;
    ++n;
  }
  return n;
}

// The flushed write and the cache's unflushed one replace whole files the same way.
TEST(AtomicFile, WritesReplacesAndReadsBackExactBytes) {
  using Writer = bool (*)(const std::filesystem::path&, std::string_view);
  for (Writer write : {Writer{engine::WriteFileAtomic}, Writer{engine::WriteFileReplacing}}) {
    ScratchDir dir;
    const auto file = dir / "record.bin";
    // The length is given because the text holds a zero byte, where construction from a plain
    // literal would stop after "a".
    const std::string binary("a\0b\xff\n", 5);
    // The empty string comes last: it must replace five bytes and read back as an existing file of
    // no bytes, not as nullopt.
    for (const std::string& bytes : {std::string("first"), binary, std::string()}) {
      ASSERT_TRUE(write(file, bytes));
      EXPECT_EQ(engine::ReadFileBytes(file), bytes);
    }
    EXPECT_EQ(EntriesIn(dir.Path()), 1u) << "no temporary file is left behind";
  }
}

TEST(AtomicFile, FailedReplaceKeepsTheOldContentAndCleansUp) {
  ScratchDir dir;
  // A directory in the way makes the final rename fail after the data was written.
  const auto blocked = dir / "blocked";
  std::filesystem::create_directory(blocked);
  // Shows afterwards that the folder's contents were not touched.
  std::filesystem::create_directory(blocked / "keep");
  engine::LogCapture log;
  EXPECT_FALSE(engine::WriteFileAtomic(blocked, std::string("new")));
  EXPECT_TRUE(log.ContainsError("cannot write"));
  EXPECT_TRUE(std::filesystem::is_directory(blocked / "keep"));
  // The one entry is "blocked" itself; a leftover temporary would make it 2.
  EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

TEST(AtomicFile, MissingDirectoryFailsWithALine) {
  ScratchDir dir;
  engine::LogCapture log;
  EXPECT_FALSE(engine::WriteFileAtomic(dir / "absent/file", std::string("x")));
  EXPECT_TRUE(log.ContainsError("absent"));
}

TEST(AtomicFile, ReadOfAMissingFileIsSilentButAnOversizedOneIsReported) {
  ScratchDir dir;
  engine::LogCapture log;
  EXPECT_EQ(engine::ReadFileBytes(dir / "none"), std::nullopt);
  EXPECT_TRUE(log.Lines().empty());

  ASSERT_TRUE(engine::WriteFileAtomic(dir / "big", std::string(100, 'x')));
  // The limit is inclusive: 100 bytes are refused at 99 and read at 100.
  EXPECT_EQ(engine::ReadFileBytes(dir / "big", 99), std::nullopt);
  EXPECT_TRUE(log.ContainsError("larger than 99"));
  EXPECT_EQ(engine::ReadFileBytes(dir / "big", 100)->size(), 100u);
}

// A kill between writing the temporary file and renaming it leaves the temporary behind; the next
// start removes such leftovers and nothing else.
TEST(AtomicFile, LeftoversOfWritesCutShortAreRemoved) {
  ScratchDir dir;
  const char* const leftovers[] = {"Klotski.gd.tmp.a1B2c3", "window.json.tmp.XyZ987"};
  // Near misses of the pattern, a name followed by ".tmp." and six characters: "abc" is too short,
  // and ".tmp.abcdef" has no name in front.
  const char* const kept[] = {"Klotski.gd",  "prefs.sqlite3",      "notes.tmp.txt",
                              ".tmp.abcdef", "Klotski.gd.tmp.abc", "Klotski.gd.damaged"};
  for (const char* name : leftovers) std::ofstream(dir / name) << "half";
  for (const char* name : kept) std::ofstream(dir / name) << "kept";
  // The name fits the pattern, but a folder must stay.
  std::filesystem::create_directory(dir / "folder.tmp.abcdef");
  std::vector<std::string> removed = engine::RemoveLeftoverTemporaries(dir.Path());
  // Directory iteration has no set order, so the names are sorted; the leftovers array is already
  // in that order.
  std::sort(removed.begin(), removed.end());
  EXPECT_EQ(removed, (std::vector<std::string>{leftovers[0], leftovers[1]}));
  for (const char* name : kept) EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.tmp.abcdef"));
}

}  // namespace
