// The star, number and sliding-tile games' saved files, through the real file layer: any file is
// either continued (and a save of what was read reads back the same) or refused with its bytes
// set aside whole, never replaced unseen and never a crash. An input that is JSON is also tried as
// the record inside a well-formed file, so the records' own readers are reached.
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/DataDir.h"
#include "fuzz/FuzzSupport.h"
#include "games/number/rules/NumberGameData.h"
#include "games/sliding/rules/KlotskiGameData.h"
#include "games/star/rules/StarGameData.h"
#include "persistence/GameDataCodec.h"
#include "persistence/GameDataManager.h"

namespace {

template <class Record>
void TryFile(gb::GameType game, const std::string& bytes) {
  const std::filesystem::path dir = gb::fuzz::FreshScratch();
  engine::SetDataDirectory(dir);
  const std::filesystem::path file = gb::GameDataManager::FilePath(game);
  gb::fuzz::WriteFile(file, bytes);
  gb::GameDataManager::RegisterRecord<Record>(game);
  const bool usable = gb::GameDataManager::HasUsableData(game);
  const std::optional<Record> record = gb::GameDataManager::GetData<Record>(game);
  GB_FUZZ_CHECK(usable == record.has_value());
  if (!record) {
    GB_FUZZ_CHECK(!std::filesystem::exists(file));
    GB_FUZZ_CHECK(gb::fuzz::ReadFile(std::filesystem::path(file) += ".damaged") == bytes);
    return;
  }
  GB_FUZZ_CHECK(gb::GameDataManager::SaveData(game, *record));
  const std::optional<Record> again = gb::GameDataManager::GetData<Record>(game);
  GB_FUZZ_CHECK(again && again->ToJson() == record->ToJson());
}

template <class Record>
void TryGame(gb::GameType game, const std::string& bytes, const nlohmann::json& json) {
  TryFile<Record>(game, bytes);
  if (!json.is_discarded()) {
    TryFile<Record>(game, gb::GameDataCodec::Encode(gb::GameTypeName(game), json));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gb::fuzz::Quiet();
  const std::string bytes(gb::fuzz::Text(data, size));
  const auto json = nlohmann::json::parse(bytes, nullptr, false);
  TryGame<gb::StarGameData>(gb::GameType::PopStar, bytes, json);
  TryGame<gb::NumberGameData>(gb::GameType::NumberGame, bytes, json);
  TryGame<gb::KlotskiGameData>(gb::GameType::Klotski, bytes, json);
  return 0;
}
