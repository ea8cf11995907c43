// The remembered window placement (window.json): any text is a placement or a reason, never a
// crash; a placement read writes back as the same one, and can be brought onto a display.
#include <string>

#include "engine/sdl/WindowPlacement.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gb::fuzz::Quiet();
  std::string why;
  const auto placement = engine::ParsePlacement(gb::fuzz::Text(data, size), why);
  if (!placement) {
    GB_FUZZ_CHECK(!why.empty());
    return 0;
  }
  std::string again;
  GB_FUZZ_CHECK(engine::ParsePlacement(engine::PlacementJson(*placement), again) == placement);
  const engine::DisplayArea display{0, 0, 1920, 1080};
  (void)engine::OntoNearestDisplay(*placement, {display});
  return 0;
}
