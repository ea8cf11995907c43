// The sliding-tile puzzle's stored best times: any text reads as a time or as none, and a time
// read is one that writes back as the same text's value.
#include <cmath>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "games/sliding/rules/KlotskiTime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gb::fuzz::Quiet();
  const double time = gb::ParseBestTime("KlotskiTime4", gb::fuzz::Text(data, size));
  GB_FUZZ_CHECK(std::isfinite(time) && time >= 0);
  GB_FUZZ_CHECK(gb::ParseBestTime("KlotskiTime4", gb::FormatBestTime(time)) == time);
  (void)gb::GetTimeTxt(time);
  return 0;
}
