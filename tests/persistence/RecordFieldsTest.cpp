// The record field reader: both bounds of every integer, types, fallbacks for absent fields, and
// the first rejection logged once.
#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "persistence/MemoryGameStore.h"
#include "persistence/RecordFields.h"

namespace gb {
namespace {

using Json = nlohmann::json;

// Builds a fresh reader and log capture for each value. As only a reader's first rejection is
// logged, a shared reader would leave the later refused values without the error line checked
// below.
TEST(RecordFields, IntegersAreCheckedAgainstBothBounds) {
  struct Case {
    Json value;
    bool accepted;
  } cases[] = {
      {0, false},  // below the minimum, though not negative (parsed as unsigned)
      {1, true},
      {5, true},
      {6, false},
      {-1, false},
      {std::numeric_limits<std::uint64_t>::max(), false},
      {2.0, false},  // a float is not an integer field
      {"3", false},
      {true, false},
      {nullptr, false},
  };
  for (const Case& c : cases) {
    RecordFields read("Test");
    engine::LogCapture log;
    const auto v = read.Int(Json{{"Count", c.value}}, "Count", 1, 5);
    // The streamed JSON text names the failing value, as the loop would otherwise report the same
    // line for each case.
    EXPECT_EQ(v.has_value(), c.accepted) << c.value.dump();
    EXPECT_EQ(log.ContainsError("Test rejected: Count"), !c.accepted) << c.value.dump();
  }
}

// The trailing argument is the fallback. With it an absent field yields that value and the reader
// stays unrejected; without it the result is empty and Rejected() turns true. The first Rejected()
// check must therefore come before the read of Level.
TEST(RecordFields, AbsentFieldsTakeTheFallbackOrAreRejected) {
  RecordFields read("Test");
  const Json j = Json::object();
  EXPECT_EQ(read.Int(j, "Uses", 0, 3, 3), 3);
  EXPECT_EQ(read.Bool(j, "Flag", true), true);
  EXPECT_EQ(read.Float(j, "Time", 0, 10, 1.5), 1.5);
  EXPECT_FALSE(read.Rejected());
  EXPECT_FALSE(read.Int(j, "Level", 1, 9));
  EXPECT_TRUE(read.Rejected());
}

TEST(RecordFields, FloatsMustBeFiniteAndInRange) {
  RecordFields read("Test");
  // An integer in the JSON is accepted for a float field, so 2 reads as 2.0. The reverse does not
  // hold: Int refuses 2.0.
  EXPECT_EQ(read.Float(Json{{"T", 2}}, "T", 0, 10), 2.0);
  EXPECT_FALSE(read.Float(Json{{"T", 11.0}}, "T", 0, 10));
  EXPECT_FALSE(read.Float(Json{{"T", "1"}}, "T", 0, 10));
  // 1e400 is too large for a double, and with exceptions turned off the parse gives a discarded
  // value instead of an object. Float has to refuse that as well.
  EXPECT_FALSE(read.Float(Json::parse("{\"T\": 1e400}", nullptr, false), "T", 0, 10));
}

// One reader serves all three reads on purpose. The three-entry array is the first rejection and
// is logged; the number 4 is refused too, but silently. The returned pointers are only compared
// with null, since each Json is a temporary that ends with its statement.
TEST(RecordFields, ArraysAreSizeCheckedAndOnlyTheFirstRejectionIsLogged) {
  RecordFields read("Board");
  engine::LogCapture log;
  EXPECT_NE(read.Array(Json{{"Cells", {1, 2}}}, "Cells", 1, 2), nullptr);
  EXPECT_EQ(read.Array(Json{{"Cells", {1, 2, 3}}}, "Cells", 1, 2), nullptr);
  EXPECT_EQ(read.Array(Json{{"Cells", 4}}, "Cells", 1, 2), nullptr);
  EXPECT_TRUE(log.ContainsError("Board rejected: Cells has 3 entries"));
  EXPECT_FALSE(log.ContainsError("is not an array"));
}

struct Counter {
  int n = 0;
  Json ToJson() const { return {{"n", n}}; }
  // Gives an empty optional when n is absent, not an integer or outside 0 to 100. The store test
  // uses that upper limit to make well-formed text fail to load.
  static std::optional<Counter> FromJson(const Json& j) {
    RecordFields read("Counter");
    auto n = read.Int32(j, "n", 0, 100);
    if (!n) return std::nullopt;
    return Counter{*n};
  }
};

TEST(MemoryGameStore, RecordsGoThroughTheirJsonAndNumbersThroughTheBoxRule) {
  MemoryGameStore<Counter> store;
  EXPECT_FALSE(store.HasGame());
  store.SaveGame(Counter{7});
  EXPECT_EQ(store.LoadGame()->n, 7);
  // Valid JSON, but 700 is over the limit of 100 in Counter::FromJson, so no game comes back.
  store.SetSavedText("{\"n\": 700}");
  EXPECT_FALSE(store.LoadGame());
  store.SetSavedText("not json");
  EXPECT_FALSE(store.LoadGame());
  store.DeleteGame();
  EXPECT_FALSE(store.HasGame());

  // Text to number: a leading space is skipped, 3000000000 is held at the int maximum of
  // 2147483647, and text without a number reads as 0.
  store.SetString("Coins", " 500");
  EXPECT_EQ(store.GetStringAsInt("Coins"), 500);
  store.SetString("Coins", "3000000000");
  EXPECT_EQ(store.GetStringAsInt("Coins"), std::numeric_limits<int>::max());
  store.SetString("Coins", "five");
  EXPECT_EQ(store.GetStringAsInt("Coins"), 0);
  EXPECT_EQ(store.GetString("Coins"), "five");  // a misread is not written back
}

}  // namespace
}  // namespace gb
