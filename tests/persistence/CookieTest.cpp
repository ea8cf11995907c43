/*
 * Checks the text and integer keys behind Cookie and the coin purse from BoxPurse(), which share
 * one preference store. The purse lives under the GameCoin key as text, so the tests change it
 * through one interface and verify it through the other. Table-driven tests plant a starting text,
 * clear the counters, run one operation and then compare the stored text, the error lines and, for
 * the purse, the coin events. Planting has to come before the clearing, or its own effects could
 * be counted.
 */
#include "persistence/Cookie.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "persistence/CookieDefs.h"
#include "persistence/Purse.h"

namespace gb {
namespace {

using Keys = std::map<std::string, std::string>;

class CookieTest : public StoreFixture {
 protected:
  void Seed(const Keys& keys) {
    for (const auto& [k, v] : keys) Cookie::SetString(k, v);
  }
};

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
  // These keys must be absent, not merely empty. GetString gives "" for an absent key too, so
  // HasKey is what tells the difference.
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

TEST_F(CookieTest, InitDataMergesLegacyPursesAndKeepsPresentKeys) {
  struct Case {
    const char* what;
    Keys before;
    std::string coin;
    // One for each legacy key present, whatever it adds: three keys give 3, and a key holding "0"
    // or "12x" still gives 1.
    int events;
    int errors;
  };
  // Legacy amounts are added to GameCoin, which counts as 0 when absent: 30 + 120 = 150, and 1 + 2
  // + 3 = 6. A damaged amount adds nothing, so "5" stays "5" with one error line.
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
    engine::MainPreferences().DeleteAll();
    Seed(c.before);
    coinEvents = 0;
    log.Clear();
    Cookie::InitData();
    EXPECT_EQ(Cookie::GetString(CookieDefs::GameCoin), c.coin) << c.what;
    EXPECT_EQ(coinEvents, c.events) << c.what;
    EXPECT_EQ(ErrorLines(), c.errors) << c.what;
    for (const auto& [key, value] : c.before) {
      // Legacy keys stay in the store as "0", so a later InitData has nothing left to add; the
      // "already merged" row starts from that state.
      bool legacy = key == "ComPoundCoin" || key == "PopStarCoin" || key == "CookieGoldCoin";
      if (key == "GameCoin") continue;
      EXPECT_EQ(Cookie::GetString(key), legacy ? "0" : value) << c.what;
    }
  }
}

// Every change of the purse: a 64-bit sum that keeps a purse inside the 32-bit range inside it,
// never cuts one already beyond it, pays a spend only from what is there, and announces once.
TEST_F(CookieTest, ThePurseChangesByOneRule) {
  struct Case {
    const char* what;
    std::string stored;  // "" = absent
    std::function<bool()> op;
    // What op returns. The add wrapper returns true by itself, so the field is telling for spends
    // only.
    bool paid;
    std::string after;
    int events;
    int errors;
  };
  Purse& purse = BoxPurse();
  // The inner lambda copies n, since the parameter is gone by the time the row's op is called.
  auto add = [&](std::int64_t n) {
    return [&purse, n] {
      purse.Add(n);
      return true;
    };
  };
  auto spend = [&](int n) { return [&purse, n] { return purse.Spend(n); }; };
  // The limits hold for a purse that starts inside the 32-bit range: 2147483600 + 100 would be
  // 2147483700 and is stored as 2147483647. One already outside just moves: 3000000000 - 300 =
  // 2999999700, with an error line although the spend succeeds. Spending 0 succeeds without an
  // event, and a refused spend leaves the stored text as it was, even "12abc".
  const Case cases[] = {
      {"add", "0", add(50), true, "50", 1, 0},
      {"absent purse", "", add(5), true, "5", 1, 0},
      {"spend exactly the purse", "300", spend(300), true, "0", 1, 0},
      {"spend more than the purse", "10", spend(30), false, "10", 0, 0},
      {"spend nothing", "10", spend(0), true, "10", 0, 0},
      {"a negative spend is refused", "0", spend(INT_MIN), false, "0", 0, 1},
      {"top clamps", "2147483600", add(100), true, "2147483647", 1, 0},
      {"bottom clamps", "-2147483600", add(-100), true, "-2147483648", 1, 0},
      {"not a number counts from 0", "12abc", add(5), true, "5", 1, 1},
      {"not a number pays nothing", "12abc", spend(5), false, "12abc", 0, 1},
      // A purse beyond the range changes from its own value, not from its clamp.
      {"beyond 32 bits", "99999999999", add(-1), true, "99999999998", 1, 1},
      {"beyond 32 bits, below", "-3000000000", add(1), true, "-2999999999", 1, 1},
      {"beyond 32 bits, spent", "3000000000", spend(300), true, "2999999700", 1, 1},
      {"spaces around", " 42 ", add(1), true, "43", 1, 0},
      {"plus sign and newline", "+500\n", spend(300), true, "200", 1, 0},
  };
  for (const Case& c : cases) {
    engine::MainPreferences().DeleteAll();
    // An empty `stored` leaves the key absent; it does not store an empty text.
    if (!c.stored.empty()) Cookie::SetString(CookieDefs::GameCoin, c.stored);
    coinEvents = 0;
    log.Clear();
    EXPECT_EQ(c.op(), c.paid) << c.what;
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
  // Blanks are dropped at the ends only, so "5 0" is refused. Digits are decimal: "00042" is 42,
  // and "0x10" is no number. Clamping also covers a number too long for 64 bits. The empty text
  // reads as 0 without an error line, while blanks alone log one.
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
    log.Clear();
    EXPECT_EQ(Cookie::GetStringAsInt("CookieScore"), c.value) << "\"" << c.stored << "\"";
    EXPECT_EQ(ErrorLines(), c.errors) << "\"" << c.stored << "\"";
    EXPECT_EQ(Cookie::GetString("CookieScore"), c.stored) << "a read changed the store";
  }
}

// An unreadable purse is not lost to the first coins added after it.
TEST_F(CookieTest, AnUnreadablePurseIsKeptAsideBeforeCoinsAreAdded) {
  // The value ends in two letters O, not zeros, so it is no number. Add then counts from 0 and
  // stores 20, and the old text survives under its own key.
  Cookie::SetString(CookieDefs::GameCoin, "5OO");
  BoxPurse().Add(20);
  EXPECT_EQ(Cookie::GetString(CookieDefs::GameCoin), "20");
  EXPECT_EQ(Cookie::GetString("GameCoin.unreadable"), "5OO");
  EXPECT_EQ(ErrorLines(), 1);
}

TEST_F(CookieTest, AnnouncedCoinsAreWrittenBeforeListenersHear) {
  // Stays -1 if the listener is not called. A listener called before the write would see 10, not
  // 10 + 5 = 15.
  int seen = -1;
  EventManager::Inst().AddEvent(EventDefs::EventUpdateCoin,
                                EventCallback<>(this, "read", [&] { seen = BoxPurse().Coins(); }));
  Cookie::SetString(CookieDefs::GameCoin, "10");
  BoxPurse().Add(5);
  EXPECT_EQ(seen, 15);
}

TEST_F(CookieTest, KeysKeepTheFormTheyWereWrittenIn) {
  // The read comes before the HasKey check to show that reading does not create the key.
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
