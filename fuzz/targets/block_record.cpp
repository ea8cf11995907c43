// The block puzzle's saved record: any JSON is accepted as a record play could make or refused;
// an accepted record survives being written and read again unchanged.
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "games/block/rules/TetrisGameData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gb::fuzz::Quiet();
  const auto json = nlohmann::json::parse(gb::fuzz::Text(data, size), nullptr, false);
  if (json.is_discarded()) return 0;
  const auto record = gb::block::TetrisGameData::FromJson(json);
  if (!record) return 0;
  const auto again = gb::block::TetrisGameData::FromJson(record->ToJson());
  GB_FUZZ_CHECK(again && *again == *record);
  return 0;
}
