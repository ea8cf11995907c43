/*
 * Changes the coin purse by reading its text as a 64-bit number, applying a saturating change,
 * writing the text back and then announcing it. Spend and Add share ReadWhole and Store, while the
 * virtual text functions decide where the keys live. No balance is held between calls.
 */
#include "persistence/Purse.h"

#include <limits>
#include <optional>

#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "core/LogDebug.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "persistence/DecimalText.h"
#include "persistence/StoredNumber.h"

namespace gb {
namespace {

std::int64_t SaturatingSum(std::int64_t a, std::int64_t b) {
  constexpr std::int64_t kLow = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<std::int64_t>::max();
  // The room left is compared before adding, because signed overflow is undefined; kHigh - b can't
  // itself overflow when b is positive.
  if (b > 0 && a > kHigh - b) return kHigh;
  if (b < 0 && a < kLow - b) return kLow;
  return a + b;
}

class KeyStorePurse final : public Purse {
 protected:
  std::string ReadText(std::string_view key) const override { return Cookie::GetString(key); }
  void WriteText(std::string_view key, std::string_view text) override {
    Cookie::SetString(key, text);
  }
  void Changed() override { EventManager::Inst().DispatchEvent(EventDefs::EventUpdateCoin); }
};

}  // namespace

int Purse::Coins() const {
  return StoredInt(CookieDefs::GameCoin, ReadText(CookieDefs::GameCoin));
}

bool Purse::Spend(int price) {
  if (price < 0) {
    LogDebug::LogError("purse: a spend of " + std::to_string(price) + " coins refused");
    return false;
  }
  const Held purse = ReadWhole(CookieDefs::GameCoin);
  if (purse.value < price) return false;
  // A price of 0 that the purse covers succeeds without a write or a change event.
  if (price > 0) Store(purse, -std::int64_t{price});
  return true;
}

void Purse::Add(std::int64_t coins) {
  Store(ReadWhole(CookieDefs::GameCoin), coins);
}

void Purse::Absorb(std::string_view key) {
  const std::int64_t legacy = ReadWhole(key).value;
  // Zeroed once its value is held, so absorbing the same key again adds 0.
  WriteText(key, "0");
  Add(legacy);
}

Purse::Held Purse::ReadWhole(std::string_view key) {
  const std::string text = ReadText(key);
  if (text.empty()) return {};
  const std::optional<std::int64_t> value = ParseDecimal(text);
  if (!value) {
    const std::string aside = std::string(key) + ".unreadable";
    // The text is copied before Store can overwrite it; Coins doesn't come through here and so
    // writes nothing.
    WriteText(aside, text);
    LogDebug::LogError("key \"" + std::string(key) + "\" holds \"" + text +
                       "\", which is not a number; kept under \"" + aside + "\", counting from 0");
    return {};
  }
  const bool wide = ClampToInt32(*value) != *value;
  if (wide) {
    LogDebug::LogError("key \"" + std::string(key) + "\" holds " + text +
                       ", beyond the 32-bit range; changed from that value, not from its clamp");
  }
  return {*value, wide};
}

void Purse::Store(Held purse, std::int64_t change) {
  std::int64_t sum = SaturatingSum(purse.value, change);
  // From 2147483000, adding 1000 stores 2147483647; a wide purse of 3000000000 less 100 stores
  // 2999999900, where clamping would have cut it down.
  if (!purse.wide) sum = ClampToInt32(sum);
  WriteText(CookieDefs::GameCoin, std::to_string(sum));
  // Sent after the write, so a listener that calls Coins reads the new amount.
  Changed();
}

Purse& BoxPurse() {
  static KeyStorePurse purse;
  return purse;
}

}  // namespace gb
