// The tutorial layout table: any text loads or is refused with a line; every step found has the
// number it was asked for and finite positions.
#include <cmath>

#include "fuzz/FuzzSupport.h"
#include "ui/localisation/JsonManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gb::fuzz::Quiet();
  gb::JsonManager::LoadGuideTable(gb::fuzz::Text(data, size));
  for (gb::GameType game : {gb::GameType::NumberGame, gb::GameType::Tetris, gb::GameType::Klotski,
                            gb::GameType::Compound, gb::GameType::PopStar}) {
    for (int step = -1; step < 12; ++step) {
      const gb::GuideConfigInfo info = gb::JsonManager::GetGuideInfo(game, step);
      if (info == gb::GuideConfigInfo{}) continue;
      GB_FUZZ_CHECK(info.GuideStep == step);
      for (float v : {info.RectPos.x, info.RectPos.y, info.Width, info.Height, info.FingerPos.x,
                      info.FingerPos.y, info.TxtPos.x, info.TxtPos.y, info.FingerScale}) {
        GB_FUZZ_CHECK(std::isfinite(v));
      }
    }
  }
  return 0;
}
