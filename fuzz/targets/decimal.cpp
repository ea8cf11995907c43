// Numbers kept as text in the key store: the key store's reader gives the clamped value of what
// the decimal reader accepts and 0 otherwise, never writes, and the purse changes from the value
// read (or from 0 when it is not a number, the text kept aside).
#include <limits>
#include <memory>
#include <string>

#include "engine/base/MemoryPreferences.h"
#include "engine/base/Preferences.h"
#include "fuzz/FuzzSupport.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "persistence/DecimalText.h"
#include "persistence/Purse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gb::fuzz::Quiet();
  const std::string text(gb::fuzz::Text(data, size));
  engine::SetMainPreferences(std::make_unique<engine::MemoryPreferences>());

  const auto parsed = gb::ParseDecimal(text);
  gb::Cookie::SetString("CookieScore", text);
  const int read = gb::Cookie::GetStringAsInt("CookieScore");
  GB_FUZZ_CHECK(read == (parsed ? gb::ClampToInt32(*parsed) : 0));
  GB_FUZZ_CHECK(gb::Cookie::GetString("CookieScore") == text);
  if (parsed) GB_FUZZ_CHECK(gb::ParseDecimal(std::to_string(*parsed)) == parsed);

  gb::Cookie::SetString(gb::CookieDefs::GameCoin, text);
  gb::BoxPurse().Add(1);
  const auto after = gb::ParseDecimal(gb::Cookie::GetString(gb::CookieDefs::GameCoin));
  GB_FUZZ_CHECK(after.has_value());
  if (!parsed && !text.empty()) {
    GB_FUZZ_CHECK(gb::Cookie::GetString("GameCoin.unreadable") == text);
  }
  if (parsed && *parsed < std::numeric_limits<std::int64_t>::max() &&
      gb::ClampToInt32(*parsed) != *parsed) {
    GB_FUZZ_CHECK(*after == *parsed + 1);
  }
  engine::SetMainPreferences(nullptr);
  return 0;
}
