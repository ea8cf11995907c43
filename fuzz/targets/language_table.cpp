// The language table: any text loads or is refused with a line, and a loaded table answers every
// lookup (known key or not, known language or not) without a crash.
#include "fuzz/FuzzSupport.h"
#include "ui/localisation/JsonManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gb::fuzz::Quiet();
  gb::JsonManager::LoadLanguageTable(gb::fuzz::Text(data, size));
  for (const char* key : {"BEST", "Level", "GuideStep1", "", "1", "Restart"}) {
    for (const char* country : {"EN", "CN", "JP", "TH", "", "XX"}) {
      (void)gb::JsonManager::GetString(key, country);
    }
  }
  return 0;
}
