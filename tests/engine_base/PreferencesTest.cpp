#include "engine/base/Preferences.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "engine/base/Log.h"

namespace {

using engine::IPreferences;
using engine::PreferenceType;

// Both stores must behave the same; the SQLite one also across reopening.
struct MemoryStore {
  // Gives a new, empty store on each call, so nothing can be expected to carry over between two
  // calls.
  std::unique_ptr<IPreferences> Open() { return std::make_unique<engine::MemoryPreferences>(); }
};
// The scratch directory belongs to the factory, so opening twice reaches the same file. The
// factory must outlive the stores it opened.
struct SqliteStore {
  ScratchDir dir;
  std::unique_ptr<IPreferences> Open() {
    return std::make_unique<engine::SqlitePreferences>(dir / "prefs.sqlite3");
  }
};

template <class Store>
class PreferencesContract : public ::testing::Test {
 protected:
  Store store;
};
using Stores = ::testing::Types<MemoryStore, SqliteStore>;
TYPED_TEST_SUITE(PreferencesContract, Stores);

// A default looks the same as a stored 0 or empty string, so HasKey and TypeOf are what tell a
// missing key apart.
TYPED_TEST(PreferencesContract, MissingKeysReadAsDefaults) {
  auto prefs = this->store.Open();
  EXPECT_EQ(prefs->GetString("none"), "");
  EXPECT_EQ(prefs->GetInt("none"), 0);
  EXPECT_EQ(prefs->GetFloat("none"), 0.0f);
  EXPECT_FALSE(prefs->HasKey("none"));
  EXPECT_EQ(prefs->TypeOf("none"), std::nullopt);
}

TYPED_TEST(PreferencesContract, ValuesKeepTheirType) {
  auto prefs = this->store.Open();
  // 16 bytes: ten up to and including the space, with the zero byte among them, then three UTF-8
  // bytes for each of the two Chinese characters.
  const std::string odd("zero\0byte 中文", 16);
  prefs->SetString("text", odd);
  prefs->SetInt("CookieGuide", -7);
  prefs->SetFloat("time", 12.345678f);
  prefs->SetString("number", "42");

  EXPECT_EQ(prefs->GetString("text"), odd);
  EXPECT_EQ(prefs->GetInt("CookieGuide"), -7);
  EXPECT_EQ(prefs->GetFloat("time"), 12.345678f);
  EXPECT_EQ(prefs->TypeOf("CookieGuide"), PreferenceType::Int);
  EXPECT_EQ(prefs->TypeOf("number"), PreferenceType::String);

  engine::LogCapture log;
  // Reading with the wrong type converts nothing: it returns the default and logs the type that
  // was written.
  EXPECT_EQ(prefs->GetInt("number"), 0) << "decimal text is not an integer value";
  EXPECT_EQ(prefs->GetString("CookieGuide"), "");
  EXPECT_TRUE(log.ContainsError("\"number\" was written as string"));

  prefs->SetInt("number", 5);  // rewriting changes the type
  EXPECT_EQ(prefs->TypeOf("number"), PreferenceType::Int);
}

TYPED_TEST(PreferencesContract, DeleteKeyAndDeleteAll) {
  auto prefs = this->store.Open();
  prefs->SetString("a", "1");
  prefs->SetString("b", "2");
  prefs->DeleteKey("a");
  // Deleting a key that does not exist is allowed and leaves the others alone.
  prefs->DeleteKey("never");
  EXPECT_FALSE(prefs->HasKey("a"));
  EXPECT_TRUE(prefs->HasKey("b"));
  prefs->DeleteAll();
  EXPECT_FALSE(prefs->HasKey("b"));
}

TEST(SqlitePreferences, ValuesSurviveReopening) {
  SqliteStore store;
  {
    auto prefs = store.Open();
    prefs->SetString("GameCoin", "150");
    prefs->SetInt("CookieGuide", 3);
    prefs->SetFloat("KlotskiTime4", 3.25f);
    prefs->SetString("gone", "x");
    prefs->DeleteKey("gone");
  }
  // The first store was closed at the end of the block above, so these values come from the file.
  auto prefs = store.Open();
  EXPECT_EQ(prefs->GetString("GameCoin"), "150");
  EXPECT_EQ(prefs->GetInt("CookieGuide"), 3);
  EXPECT_EQ(prefs->TypeOf("CookieGuide"), PreferenceType::Int);
  EXPECT_EQ(prefs->GetFloat("KlotskiTime4"), 3.25f);
  EXPECT_FALSE(prefs->HasKey("gone"));
}

// A write is on disk when the call returns: a process killed right after it loses nothing.
TEST(SqlitePreferences, WriteSurvivesAKillRightAfterIt) {
  SqliteStore store;
  // The child opens its own database after the fork, and the parent opens one after the child is
  // gone. A SQLite connection must not be carried across a fork.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    engine::SqlitePreferences prefs(store.dir / "prefs.sqlite3");
    // SIGKILL follows at once and cannot be caught, so no destructor gets a chance to finish the
    // write.
    prefs.SetString("CookieBuy", "1");
    ::kill(::getpid(), SIGKILL);
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Shows that the child died by a signal; an early normal exit would make the check below
  // meaningless.
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(store.Open()->GetString("CookieBuy"), "1");
}

// Values written together land as one: a kill before the end keeps none of them on disk, a kill
// right after keeps all of them (a nested batch is part of the outer one).
TEST(SqlitePreferences, ValuesWrittenTogetherLandAsOne) {
  // Runs the same batch twice, killing the child inside it and then just after it.
  for (const bool killInside : {true, false}) {
    SqliteStore store;
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      engine::SqlitePreferences prefs(store.dir / "prefs.sqlite3");
      prefs.WriteTogether([&] {
        prefs.SetString("GameCoin", "0");
        // The inner batch must not commit by itself. If it did, CookieGuide would be on disk even
        // when the child is killed inside the outer batch.
        prefs.WriteTogether([&] { prefs.SetInt("CookieGuide", 3); });
        prefs.SetString("isOpenAudio", "1");
        if (killInside) ::kill(::getpid(), SIGKILL);
      });
      ::kill(::getpid(), SIGKILL);
      ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    auto prefs = store.Open();
    for (const char* key : {"GameCoin", "CookieGuide", "isOpenAudio"})
      EXPECT_EQ(prefs->HasKey(key), !killInside) << key << (killInside ? " (killed inside)" : "");
    // With the kill inside, the key is absent and reads as the default 0.
    EXPECT_EQ(prefs->GetInt("CookieGuide"), killInside ? 0 : 3);
  }
}

// Reads raw bytes without skipping whitespace. A file that cannot be opened gives an empty string.
std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Damaged stores, from random bytes to databases that fail their integrity check: each is judged
// before anything writes to it, moved aside byte for byte, and a fresh durable file takes its
// place with whatever values could still be read.
TEST(SqlitePreferences, ADamagedDatabaseIsMovedAsideWholeAndAFreshOneStarted) {
  std::string junk(4096, '\0');
  // The fixed seed gives the same junk on each run, so a failure can be repeated.
  std::mt19937 rng(7);
  for (char& c : junk) c = static_cast<char>(rng());
  struct Case {
    std::string name;
    std::string bytes;
    bool valuesReadable;
  };
  std::vector<Case> cases = {{"random bytes", junk, false}};
  const std::filesystem::path found = GB_SOURCE_DIR "/fuzz/found/sqlite_prefs";
  for (const auto& entry : std::filesystem::directory_iterator(found)) {
    const std::string name = entry.path().filename().string();
    // The file name decides what is expected: the values must still be readable in files whose
    // name starts with "damaged-rollback".
    cases.push_back({name, Bytes(entry.path()), name.starts_with("damaged-rollback")});
  }
  for (const Case& c : cases) {
    ScratchDir dir;
    const auto file = dir / "prefs.sqlite3";
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the store opens the file.
    std::ofstream(file, std::ios::binary) << c.bytes;
    engine::LogCapture log;
    {
      engine::SqlitePreferences prefs(file);
      EXPECT_TRUE(prefs.IsDurable()) << c.name;
      EXPECT_TRUE(log.ContainsError("damaged")) << c.name;
      EXPECT_TRUE(log.ContainsError("fresh file")) << c.name;
      EXPECT_EQ(Bytes(dir / "prefs.sqlite3.damaged"), c.bytes) << c.name;
      if (c.valuesReadable) {
        EXPECT_EQ(prefs.GetString("key0001"), "value1value1value1") << "values still readable";
      }
      prefs.SetString("GameCoin", "10");
    }
    // Drops the lines about the damage, so anything logged from here on comes from opening the
    // fresh file.
    log.Clear();
    engine::SqlitePreferences again(file);
    EXPECT_TRUE(log.Lines().empty()) << c.name << ": the fresh file is sound";
    EXPECT_EQ(again.GetString("GameCoin"), "10") << c.name;
  }
}

// An earlier damaged copy is never replaced by a later one.
TEST(SqlitePreferences, ASecondDamagedDatabaseGetsAnotherName) {
  ScratchDir dir;
  const auto file = dir / "prefs.sqlite3";
  std::ofstream(file, std::ios::binary) << "first damage, long enough to be no database";
  { engine::SqlitePreferences prefs(file); }
  // Clears away the fresh file so that another damaged one can take the same path; the first
  // damaged copy stays beside it.
  std::filesystem::remove(file);
  std::ofstream(file, std::ios::binary) << "second damage, long enough to be no database";
  engine::SqlitePreferences prefs(file);
  EXPECT_EQ(Bytes(dir / "prefs.sqlite3.damaged"), "first damage, long enough to be no database");
  // The plain name is taken by now, so the second copy gets a number after it.
  EXPECT_EQ(Bytes(dir / "prefs.sqlite3.damaged.1"), "second damage, long enough to be no database");
}

const std::filesystem::path kKept = GB_SOURCE_DIR "/fuzz/found/sqlite_prefs_kept";

// Files that are not damaged but that this store once misread: an empty file, a value of a type
// this version does not know, a folder where nothing can be written. What they hold is used or
// left as it is, and the log says what happened.
TEST(SqlitePreferences, WhatAStoreCannotWriteOrReadIsNeverReplacedUnseen) {
  {
    ScratchDir dir;
    const auto file = dir / "prefs.sqlite3";
    std::filesystem::copy_file(kKept / "empty-file.sqlite3", file);
    engine::LogCapture log;
    engine::SqlitePreferences prefs(file);
    EXPECT_TRUE(prefs.IsDurable());
    EXPECT_TRUE(log.ContainsError("empty file")) << "an empty file is started afresh, and said so";
  }
  {
    ScratchDir dir;
    const auto file = dir / "prefs.sqlite3";
    const std::string original = Bytes(kKept / "gamecoin-of-unknown-type.sqlite3");
    std::ofstream(file, std::ios::binary) << original;
    engine::LogCapture log;
    {
      engine::SqlitePreferences prefs(file);
      EXPECT_TRUE(log.ContainsError("\"GameCoin\"")) << "the unreadable value is named";
      EXPECT_TRUE(prefs.HasKey("GameCoin")) << "present, so no default is written over it";
      EXPECT_EQ(prefs.GetString("GameCoin"), "");
      EXPECT_EQ(Bytes(dir / "prefs.sqlite3.damaged"), original) << "a copy is kept whole";
    }
    log.Clear();
    engine::SqlitePreferences again(file);
    EXPECT_TRUE(log.ContainsError("\"GameCoin\"")) << "still on disk as it was";
    again.SetString("GameCoin", "5");
    EXPECT_EQ(again.GetString("GameCoin"), "5") << "play replaces it; the copy keeps the old one";
  }
  // A journal that cannot be made beside the file (here a folder in its place) stops writing as
  // a read-only data folder does; the values in the file are still the player's.
  {
    ScratchDir dir;
    const auto file = dir / "prefs.sqlite3";
    const std::string original = Bytes(kKept / "coins-and-best.sqlite3");
    std::ofstream(file, std::ios::binary) << original;
    std::filesystem::create_directory(dir / "prefs.sqlite3-wal");
    engine::LogCapture log;
    engine::SqlitePreferences prefs(file);
    EXPECT_FALSE(prefs.IsDurable());
    EXPECT_EQ(prefs.GetString("GameCoin"), "4321");
    EXPECT_EQ(prefs.GetString("PopStarHightestScore"), "666");
    prefs.SetString("GameCoin", "4000");
    EXPECT_EQ(prefs.GetString("GameCoin"), "4000") << "changes live in memory";
    EXPECT_EQ(log.Lines().size(), 1u) << "said once";
    EXPECT_TRUE(log.ContainsError("will not be kept"));
    EXPECT_EQ(Bytes(file), original);
  }
}

// Two stores on one file, as two copies of the program would have: one that did not change a
// value never writes its older view of it over the other's change.
TEST(SqlitePreferences, AValueThatWasNotChangedIsNeverWrittenBack) {
  ScratchDir dir;
  const auto file = dir / "prefs.sqlite3";
  engine::SqlitePreferences first(file);
  first.SetString("GameCoin", "0");
  first.SetString("isOpenAudio", "1");
  engine::SqlitePreferences second(file);
  first.SetString("GameCoin", "2000");
  second.WriteTogether([&] {
    second.SetString("GameCoin", "0");  // what it already held
    second.SetString("isOpenAudio", "0");
  });
  engine::SqlitePreferences reader(file);
  EXPECT_EQ(reader.GetString("GameCoin"), "2000");
  EXPECT_EQ(reader.GetString("isOpenAudio"), "0");
}

TEST(MainPreferences, CanBeReplaced) {
  auto memory = std::make_unique<engine::MemoryPreferences>();
  // Ownership moves into the setter below, so this pointer is kept for comparing addresses.
  IPreferences* raw = memory.get();
  engine::SetMainPreferences(std::move(memory));
  EXPECT_EQ(&engine::MainPreferences(), raw);
  engine::SetMainPreferences(std::make_unique<engine::MemoryPreferences>());
}

}  // namespace
