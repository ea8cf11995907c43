// The saved-game file codec: any bytes decode to a record or to a reason, never to a crash; what
// decodes encodes back to the same record.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "games/block/rules/TetrisGameData.h"
#include "games/merge/rules/CompoundGameData.h"
#include "persistence/GameDataCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gb::fuzz::Quiet();
  const std::string_view bytes = gb::fuzz::Text(data, size);
  for (const char* game : {"Tetris", "Compound"}) {
    std::string problem;
    const auto record = gb::GameDataCodec::Decode(game, bytes, problem);
    if (!record) {
      GB_FUZZ_CHECK(!problem.empty());
      continue;
    }
    std::string again;
    const auto reread =
        gb::GameDataCodec::Decode(game, gb::GameDataCodec::Encode(game, *record), again);
    GB_FUZZ_CHECK(reread && *reread == *record);
    (void)gb::block::TetrisGameData::FromJson(*record);
    (void)gb::CompoundGameData::FromJson(*record);
  }
  return 0;
}
