// The input script of automated runs: every event it gives has a finite time, comes in time
// order and, for touches, lies on the canvas.
#include <cmath>

#include "engine/base/Geometry.h"
#include "engine/device/InputScript.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gb::fuzz::Quiet();
  const std::string_view text = gb::fuzz::Text(data, size);
  const auto events = engine::ParseInputScript(text);
  double last = 0;
  for (const engine::ScriptedInput& e : events) {
    GB_FUZZ_CHECK(std::isfinite(e.time) && e.time >= last);
    last = e.time;
    if (e.kind == engine::ScriptedInput::Kind::Key) continue;
    GB_FUZZ_CHECK(e.x >= 0 && e.x <= engine::kDesignWidth);
    GB_FUZZ_CHECK(e.y >= 0 && e.y <= engine::kDesignHeight);
  }
  if (const auto timed = engine::ParseTimedFile(text)) {
    GB_FUZZ_CHECK(std::isfinite(timed->time) && timed->time >= 0);
  }
  return 0;
}
