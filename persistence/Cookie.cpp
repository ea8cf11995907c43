#include "persistence/Cookie.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "core/LogDebug.h"
#include "engine/base/Preferences.h"
#include "persistence/CookieDefs.h"
#include "persistence/DecimalText.h"
#include "persistence/StoredNumber.h"

namespace gb {
namespace {

using Default = std::pair<std::string_view, std::string_view>;

constexpr std::array<Default, 15> kDefaults = {{
    {CookieDefs::isOpenAudio, "1"},
    {CookieDefs::isOpenSound, "1"},
    {CookieDefs::NumberHightestScore, "0"},
    {CookieDefs::PopStarHightestScore, "0"},
    {CookieDefs::CompoundHighestScore, "0"},
    {CookieDefs::NumberGuide, "0"},
    {CookieDefs::GamePage, "0"},
    {CookieDefs::KlotskiLevel, "4"},
    {CookieDefs::KlotskiTime3, "0"},
    {CookieDefs::KlotskiTime4, "0"},
    {CookieDefs::KlotskiTime5, "0"},
    {CookieDefs::KlotskiTime6, "0"},
    {CookieDefs::KlotskiTime7, "0"},
    {CookieDefs::KlotskiTime8, "0"},
    {CookieDefs::KlotskiGuide, "0"},
}};

constexpr std::array<std::string_view, 3> kLegacyCoinKeys = {
    CookieDefs::ComPoundCoin, CookieDefs::PopStarCoin, CookieDefs::CookieGoldCoin};

engine::IPreferences& Store() {
  return engine::MainPreferences();
}

}  // namespace

void Cookie::WriteTogether(const std::function<void()>& writes) {
  Store().WriteTogether(writes);
}

// One commit for all of it: a first start writes a few dozen defaults.
void Cookie::InitData() {
  WriteTogether([] {
    if (!HasKey(CookieDefs::GameCoin)) SetString(CookieDefs::GameCoin, "0");
    for (std::string_view legacy : kLegacyCoinKeys) MergeLegacyCoin(legacy);
    for (const auto& [key, value] : kDefaults)
      if (!HasKey(key)) SetString(key, value);
  });
}

// The legacy key stays behind holding "0", so later starts add nothing (but still announce).
void Cookie::MergeLegacyCoin(std::string_view legacyKey) {
  if (!HasKey(legacyKey)) return;
  UpdateGameCoin(ReadForUpdate(legacyKey).value);
  EventManager::Inst().DispatchEvent(EventDefs::EventUpdateCoin);
  SetString(legacyKey, "0");
}

void Cookie::SetString(std::string_view key, std::string_view value) {
  Store().SetString(key, value);
}
std::string Cookie::GetString(std::string_view key) {
  return Store().GetString(key);
}
void Cookie::SetInt(std::string_view key, int value) {
  Store().SetInt(key, value);
}
int Cookie::GetInt(std::string_view key) {
  return Store().GetInt(key);
}
bool Cookie::HasKey(std::string_view key) {
  return Store().HasKey(key);
}
void Cookie::DeleteKey(std::string_view key) {
  Store().DeleteKey(key);
}

int Cookie::GetStringAsInt(std::string_view key) {
  return StoredInt(key, GetString(key));
}

int Cookie::GetGameCoin() {
  return GetStringAsInt(CookieDefs::GameCoin);
}

// A value about to be changed and written back is read whole: text that is not a number is kept
// under "<key>.unreadable" before anything replaces it, and a value beyond the 32-bit range is
// not cut down to it.
Cookie::StoredNumber Cookie::ReadForUpdate(std::string_view key) {
  const std::string text = GetString(key);
  if (text.empty()) return {};
  const std::optional<std::int64_t> value = ParseDecimal(text);
  if (!value) {
    const std::string aside = std::string(key) + ".unreadable";
    SetString(aside, text);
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

void Cookie::UpdateGameCoin(std::int64_t change) {
  const StoredNumber purse = ReadForUpdate(CookieDefs::GameCoin);
  constexpr std::int64_t kLow = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<std::int64_t>::max();
  std::int64_t sum = 0;
  if (change > 0 && purse.value > kHigh - change) {
    sum = kHigh;
  } else if (change < 0 && purse.value < kLow - change) {
    sum = kLow;
  } else {
    sum = purse.value + change;
  }
  // A purse inside the 32-bit range stays inside it; one already beyond is never cut down.
  if (!purse.wide) sum = ClampToInt32(sum);
  SetString(CookieDefs::GameCoin, std::to_string(sum));
}

void Cookie::AddCoin(int Num, bool isUpdate) {
  UpdateGameCoin(Num);
  if (isUpdate) EventManager::Inst().DispatchEvent(EventDefs::EventUpdateCoin);
}

void Cookie::ReduceCoin(int Num) {
  UpdateGameCoin(-static_cast<std::int64_t>(Num));
}

}  // namespace gb
