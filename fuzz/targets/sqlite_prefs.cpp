// The preference database: any file is used, or moved aside whole (byte for byte) before a fresh
// one is started, or left exactly as it was while the store runs in memory.
#include <filesystem>
#include <string>

#include "engine/base/SqlitePreferences.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gb::fuzz::Quiet();
  const std::string bytes(gb::fuzz::Text(data, size));
  const std::filesystem::path dir = gb::fuzz::FreshScratch();
  const std::filesystem::path file = dir / "prefs.sqlite3";
  gb::fuzz::WriteFile(file, bytes);
  {
    engine::SqlitePreferences prefs(file);
    (void)prefs.GetString("GameCoin");
    prefs.SetString("GameCoin", "10");
    GB_FUZZ_CHECK(prefs.GetString("GameCoin") == "10");
    const std::filesystem::path aside = dir / "prefs.sqlite3.damaged";
    if (std::filesystem::exists(aside)) {
      GB_FUZZ_CHECK(gb::fuzz::ReadFile(aside) == bytes);
      GB_FUZZ_CHECK(prefs.IsDurable());
    } else if (!prefs.IsDurable()) {
      GB_FUZZ_CHECK(gb::fuzz::ReadFile(file) == bytes);
    }
  }
  return 0;
}
