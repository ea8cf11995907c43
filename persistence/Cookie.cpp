/*
 * Forwards typed reads and writes to the main preferences and prepares the store at start.
 * InitData creates the purse, absorbs the older coin keys and fills in missing defaults, all
 * inside one WriteTogether.
 */
#include "persistence/Cookie.h"

#include <array>
#include <string>
#include <utility>

#include "engine/base/Preferences.h"
#include "persistence/CookieDefs.h"
#include "persistence/Purse.h"
#include "persistence/StoredNumber.h"

namespace gb {
namespace {

using Default = std::pair<std::string_view, std::string_view>;

// Values are text because InitData writes them with SetString; numbers among them are read back
// with GetStringAsInt. The size must match the entries: a larger one would compile and add empty
// keys.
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
    // The purse key is made before the legacy keys are absorbed. With "0" here and 120 under one
    // legacy key, the purse ends at 120, and the next start adds 0.
    if (!HasKey(CookieDefs::GameCoin)) SetString(CookieDefs::GameCoin, "0");
    // A legacy key stays behind holding "0", so later starts add nothing (but still announce).
    for (std::string_view legacy : kLegacyCoinKeys)
      if (HasKey(legacy)) BoxPurse().Absorb(legacy);
    // Only absence triggers a default, so a sound switch stored as "0" is not turned back to "1".
    for (const auto& [key, value] : kDefaults)
      if (!HasKey(key)) SetString(key, value);
  });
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

// The key goes along with its text, since StoredInt does the parsing for this one value.
int Cookie::GetStringAsInt(std::string_view key) {
  return StoredInt(key, GetString(key));
}

}  // namespace gb
