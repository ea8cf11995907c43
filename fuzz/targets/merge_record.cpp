// The sliding merge game's saved record: accepted or refused, never a crash; an accepted record
// survives being written and read again unchanged.
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "games/merge/rules/CompoundGameData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gb::fuzz::Quiet();
  const auto json = nlohmann::json::parse(gb::fuzz::Text(data, size), nullptr, false);
  if (json.is_discarded()) return 0;
  const auto record = gb::CompoundGameData::FromJson(json);
  if (!record) return 0;
  const auto again = gb::CompoundGameData::FromJson(record->ToJson());
  GB_FUZZ_CHECK(again && *again == *record);
  return 0;
}
