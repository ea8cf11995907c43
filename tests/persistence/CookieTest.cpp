/*
 * Checks what Cookie writes to the preference store, what it reads back, and how often it
 * announces coins or logs an error. The tests seed the store with raw text, call one Cookie
 * operation, then compare the stored text with the expected one. The coinEvents counter, the log
 * and the store are shared through StoreFixture, so the table-driven tests reset what they count
 * before each row acts. Resetting comes after seeding, which keeps the seeding itself out of the
 * counts.
 */
#include "persistence/Cookie.h"

#include <climits>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "persistence/CookieDefs.h"

namespace gb {
namespace {

using Keys = std::map<std::string, std::string>;

class CookieTest : public StoreFixture {
 protected:
  // Writes the values as plain text, even those that should be numbers, so a test can plant
  // damaged ones such as "12x".
  void Seed(const Keys& keys) {
    for (const auto& [k, v] : keys) Cookie::SetString(k, v);
  }
};

// With no legacy purse in the store there is nothing to merge, so GameCoin gets its default
// without a coin event.
TEST_F(CookieTest, InitDataOnAFreshStoreWritesTheDefaultsOnly) {
  Cookie::InitData();
  const Keys expected = {
      {"GameCoin", "0"},
      {"isOpenAudio", "1"},
      {"isOpenSound", "1"},
      {"NumberHightestScore", "0"},
      {"PopStarHightestScore", "0"},
      {"CompoundHighestScore", "0"},
      {"NumberGuide", "0"},
      {"GamePage", "0"},
      {"KlotskiLevel", "4"},
      {"KlotskiTime3", "0"},
      {"KlotskiTime4", "0"},
      {"KlotskiTime5", "0"},
      {"KlotskiTime6", "0"},
      {"KlotskiTime7", "0"},
      {"KlotskiTime8", "0"},
      {"KlotskiGuide", "0"},
  };
  for (const auto& [key, value] : expected) EXPECT_EQ(Cookie::GetString(key), value) << key;
  // These keys have to stay absent, not merely empty. HasKey is needed to tell, since GetString
  // returns "" both for an absent key and for a stored empty string.
  for (std::string_view key :
       {CookieDefs::CookieHighestScore, CookieDefs::CookieScore, CookieDefs::CookieRevive,
        CookieDefs::CookieGuide, CookieDefs::CookieBuy, CookieDefs::CookieLogin,
        CookieDefs::CookieHighestScoreFlag, CookieDefs::ShowSplash, CookieDefs::lastGame,
        CookieDefs::CurLanguage, CookieDefs::ComPoundCoin, CookieDefs::PopStarCoin,
        CookieDefs::CookieGoldCoin}) {
    EXPECT_FALSE(Cookie::HasKey(key)) << key;
  }
  EXPECT_EQ(coinEvents, 0);
}

// Legacy purses are added to GameCoin and then set to "0". The number of events follows the legacy
// keys present, not their values: 1 + 2 + 3 gives "6" with three events, and a purse already at
// "0" still gives one. A damaged purse such as "12x" adds nothing, logs one error and also ends at
// "0".
TEST_F(CookieTest, InitDataMergesLegacyPursesAndKeepsPresentKeys) {
  struct Case {
    const char* what;
    Keys before;
    std::string coin;
    int events;
    int errors;
  };
  const Case cases[] = {
      {"one legacy purse", {{"PopStarCoin", "120"}, {"GameCoin", "30"}}, "150", 1, 0},
      {"all three, no purse yet",
       {{"ComPoundCoin", "1"}, {"PopStarCoin", "2"}, {"CookieGoldCoin", "3"}},
       "6",
       3,
       0},
      {"already merged", {{"GameCoin", "40"}, {"CookieGoldCoin", "0"}}, "40", 1, 0},
      {"damaged legacy value", {{"GameCoin", "5"}, {"ComPoundCoin", "12x"}}, "5", 1, 1},
      {"player settings stay",
       {{"GameCoin", "7"}, {"isOpenAudio", "0"}, {"KlotskiLevel", "6"}},
       "7",
       0,
       0},
  };
  for (const Case& c : cases) {
    // Without this a purse left by the previous row would be added to the next row's total.
    engine::MainPreferences().DeleteAll();
    Seed(c.before);
    coinEvents = 0;
    log.Clear();
    Cookie::InitData();
    EXPECT_EQ(Cookie::GetString(CookieDefs::GameCoin), c.coin) << c.what;
    EXPECT_EQ(coinEvents, c.events) << c.what;
    EXPECT_EQ(ErrorLines(), c.errors) << c.what;
    for (const auto& [key, value] : c.before) {
      // Legacy keys must end at "0" and other seeded keys must keep their value. GameCoin is left
      // out here because the merge may change it and its total is compared above.
      bool legacy = key == "ComPoundCoin" || key == "PopStarCoin" || key == "CookieGoldCoin";
      if (key == "GameCoin") continue;
      EXPECT_EQ(Cookie::GetString(key), legacy ? "0" : value) << c.what;
    }
  }
}

// The sum has to be formed in a type wider than int and clamped afterwards: 2147483600 + 100 is
// stored as 2147483647. Reducing by INT_MIN adds 2147483648, a value that int cannot hold, so
// negating the argument as an int would overflow. A purse may go negative, as 10 - 30 gives "-20".
// Only the row that passes true to AddCoin expects an event.
TEST_F(CookieTest, CoinArithmeticStaysInsideThe32BitRange) {
  struct Case {
    const char* what;
    std::string stored;  // "" = absent
    std::function<void()> op;
    std::string after;
    int events;
    int errors;
  };
  const Case cases[] = {
      {"add, silent", "0", [] { Cookie::AddCoin(50, false); }, "50", 0, 0},
      {"add, announced", "0", [] { Cookie::AddCoin(50, true); }, "50", 1, 0},
      {"reduce below zero", "10", [] { Cookie::ReduceCoin(30); }, "-20", 0, 0},
      {"absent purse", "", [] { Cookie::AddCoin(5, false); }, "5", 0, 0},
      {"top clamps", "2147483600", [] { Cookie::AddCoin(100, false); }, "2147483647", 0, 0},
      {"bottom clamps", "-2147483600", [] { Cookie::ReduceCoin(100); }, "-2147483648", 0, 0},
      {"reduce by the minimum", "0", [] { Cookie::ReduceCoin(INT_MIN); }, "2147483647", 0, 0},
      {"not a number counts from 0", "12abc", [] { Cookie::AddCoin(5, false); }, "5", 0, 1},
      // A purse beyond the range changes from its own value, not from its clamp.
      {"beyond 32 bits", "99999999999", [] { Cookie::AddCoin(-1, false); }, "99999999998", 0, 1},
      {"beyond 32 bits, below", "-3000000000", [] { Cookie::AddCoin(1, false); }, "-2999999999", 0,
       1},
      {"spaces around", " 42 ", [] { Cookie::AddCoin(1, false); }, "43", 0, 0},
      {"plus sign and newline", "+500\n", [] { Cookie::ReduceCoin(300); }, "200", 0, 0},
  };
  for (const Case& c : cases) {
    engine::MainPreferences().DeleteAll();
    // An empty string stands for no key at all, so nothing is written and the operation meets a
    // missing purse.
    if (!c.stored.empty()) Cookie::SetString(CookieDefs::GameCoin, c.stored);
    coinEvents = 0;
    log.Clear();
    c.op();
    EXPECT_EQ(Cookie::GetString(CookieDefs::GameCoin), c.after) << c.what;
    EXPECT_EQ(coinEvents, c.events) << c.what;
    EXPECT_EQ(ErrorLines(), c.errors) << c.what;
  }
}

// The one rule for numbers kept as text: surrounding blanks and a leading '+' are accepted, values
// beyond the 32-bit range are clamped, anything else reads as 0 with an error line. A read never
// writes.
TEST_F(CookieTest, StoredNumbersFollowOneRule) {
  struct Case {
    std::string stored;
    int value;
    int errors;
  };
  // The whole text has to be a decimal number: "12abc" reads as 0, not 12, and "00042" is 42, not
  // octal. 3000000000 is above 2147483647, so it reads as INT_MAX and logs an error. A stored
  // empty string reads as 0 silently, while one made of blanks logs an error.
  const Case cases[] = {
      {"500", 500, 0},
      {" 500", 500, 0},
      {"+500", 500, 0},
      {"500\n", 500, 0},
      {"\t500 \r\n", 500, 0},
      {"\r4 ", 4, 0},
      {"-7", -7, 0},
      {"00042", 42, 0},
      {"3000000000", INT_MAX, 1},
      {"-3000000000", INT_MIN, 1},
      {"99999999999999999999999", INT_MAX, 1},
      {"abc", 0, 1},
      {"5 0", 0, 1},
      {"0x10", 0, 1},
      {"1e3", 0, 1},
      {"++1", 0, 1},
      {"+", 0, 1},
      {"12abc", 0, 1},
      {"   ", 0, 1},
      {"", 0, 0},
  };
  for (const Case& c : cases) {
    Cookie::SetString("CookieScore", c.stored);
    // Cleared after the write, so the error count belongs to the read below. The store needs no
    // reset, because each row overwrites the same key.
    log.Clear();
    EXPECT_EQ(Cookie::GetStringAsInt("CookieScore"), c.value) << "\"" << c.stored << "\"";
    EXPECT_EQ(ErrorLines(), c.errors) << "\"" << c.stored << "\"";
    EXPECT_EQ(Cookie::GetString("CookieScore"), c.stored) << "a read changed the store";
  }
}

// An unreadable purse is not lost to the first coins added after it.
TEST_F(CookieTest, AnUnreadablePurseIsKeptAsideBeforeCoinsAreAdded) {
  // The value is a 5 followed by two capital letters O, so it does not parse. Adding 20 therefore
  // counts from 0, and the original text has to survive under the second key.
  Cookie::SetString(CookieDefs::GameCoin, "5OO");
  Cookie::AddCoin(20, false);
  EXPECT_EQ(Cookie::GetString(CookieDefs::GameCoin), "20");
  EXPECT_EQ(Cookie::GetString("GameCoin.unreadable"), "5OO");
  EXPECT_EQ(ErrorLines(), 1);
}

TEST_F(CookieTest, AnnouncedCoinsAreWrittenBeforeListenersHear) {
  // The listener reads the purse at the moment of the event. It would see 10 if the event came
  // before the write, and -1 would remain if no event came at all.
  int seen = -1;
  EventManager::Inst().AddEvent(EventDefs::EventUpdateCoin, EventCallback<>(this, "read", [&] {
                                  seen = Cookie::GetGameCoin();
                                }));
  Cookie::SetString(CookieDefs::GameCoin, "10");
  Cookie::AddCoin(5, true);
  EXPECT_EQ(seen, 15);
}

// A key set with SetInt is held as an integer in the store, not as text. KlotskiTime(5) has to
// build the same key as the named constant, or times saved through one would not be found through
// the other.
TEST_F(CookieTest, KeysKeepTheFormTheyWereWrittenIn) {
  EXPECT_EQ(Cookie::GetString("never"), "");
  EXPECT_FALSE(Cookie::HasKey("never"));
  Cookie::SetInt(CookieDefs::CookieGuide, 2);
  EXPECT_EQ(Cookie::GetInt(CookieDefs::CookieGuide), 2);
  EXPECT_EQ(engine::MainPreferences().TypeOf(CookieDefs::CookieGuide), engine::PreferenceType::Int);
  Cookie::SetString(CookieDefs::CookieRevive, "1");
  Cookie::DeleteKey(CookieDefs::CookieRevive);
  EXPECT_FALSE(Cookie::HasKey(CookieDefs::CookieRevive));
  EXPECT_EQ(CookieDefs::KlotskiTime(5), CookieDefs::KlotskiTime5);
}

}  // namespace
}  // namespace gb
