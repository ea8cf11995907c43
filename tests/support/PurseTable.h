#pragma once
// The purse every game pays from and into, as a table each game's tests run through the game's
// own spend and gain: the same purse gives the same result in every game.
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace gb::test {

struct PurseGame {
  std::function<void(const std::string&)> setPurse;  // the stored text, before each row
  std::function<bool()> spend;                       // the game's spend of `price`: paid or not
  std::function<void()> gain;                        // the game's gain of `gain` coins
  std::function<std::string()> purse;                // the stored text
};

inline void RunPurseTable(const char* game, int price, int gain, const PurseGame& g) {
  struct Row {
    std::string start;
    bool paid;
    std::string afterSpend, afterGain;
  };
  const std::string p = std::to_string(price);
  const Row rows[] = {
      {"0", false, "0", std::to_string(gain)},
      {p, true, "0", std::to_string(price + gain)},
      {"2147483647", true, std::to_string(2147483647LL - price), "2147483647"},
      // Beyond the 32-bit range: changed from its own value, never cut down to the range.
      {"3000000000", true, std::to_string(3000000000LL - price),
       std::to_string(3000000000LL + gain)},
  };
  for (const Row& r : rows) {
    g.setPurse(r.start);
    EXPECT_EQ(g.spend(), r.paid) << game << ", purse " << r.start;
    EXPECT_EQ(g.purse(), r.afterSpend) << game << ", spend from " << r.start;
    g.setPurse(r.start);
    g.gain();
    EXPECT_EQ(g.purse(), r.afterGain) << game << ", gain on " << r.start;
  }
}

}  // namespace gb::test
