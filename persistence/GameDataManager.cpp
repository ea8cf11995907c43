/*
 * Stores one saved-game file per game type and turns whatever can't be used into "no saved game".
 * A save runs from SaveData through WriteRecord, which encodes the record in memory and then
 * replaces the file. A load runs from GetData through ReadRecord, which decodes the bytes before
 * FromJson judges the fields. Both steps of a load hand a rejected file to SetAside, so the next
 * save has nothing of value to overwrite.
 */
#include "persistence/GameDataManager.h"

#include <map>
#include <system_error>

#include "core/LogDebug.h"
#include "engine/base/AtomicFile.h"
#include "engine/base/DamagedFile.h"
#include "engine/base/DataDir.h"
#include "persistence/GameDataCodec.h"

namespace gb {
namespace {

// The same type name forms the file name and the game name checked inside the file, so changing
// what GameTypeName returns would orphan existing saves.
std::string FileName(GameType gameType) {
  return std::string(GameTypeName(gameType)) + ".gd";
}

// A function-local static is built on first use, so a registration made during static
// initialization finds the map ready.
std::map<GameType, std::function<bool(const nlohmann::json&)>>& RecordChecks() {
  static std::map<GameType, std::function<bool(const nlohmann::json&)>> checks;
  return checks;
}

}  // namespace

std::filesystem::path GameDataManager::FilePath(GameType gameType) {
  return engine::DataDirectory() / FileName(gameType);
}

// The leading slash suits plain text appended to GetRealPath; with the filesystem "/" operator, a
// rooted right-hand side would replace the directory on POSIX systems.
std::string GameDataManager::GetGameDataPath(GameType gameType) {
  // Appended rather than "/" + name: GCC 12 at -O3 flags the operator+ form with a false
  // -Wrestrict.
  std::string path = "/";
  path += FileName(gameType);
  return path;
}

std::string GameDataManager::GetRealPath() {
  return engine::DataDirectory().string();
}

bool GameDataManager::ExistData(GameType gameType) {
  // With an error code the query doesn't throw; a failed query, or a directory of that name,
  // counts as no saved game.
  std::error_code ec;
  return std::filesystem::is_regular_file(FilePath(gameType), ec);
}

void GameDataManager::DeleteData(GameType gameType) {
  std::error_code ec;
  std::filesystem::path file = FilePath(gameType);
  // Removing a file that isn't there leaves ec clear, so deleting an absent save logs nothing.
  std::filesystem::remove(file, ec);
  if (ec) LogDebug::LogError("cannot delete saved game " + file.string() + ": " + ec.message());
}

bool GameDataManager::WriteRecord(GameType gameType, const nlohmann::json& record) {
  std::string bytes;
  // Encoding finishes before the file is touched, so an exception here leaves the previous save in
  // place.
  try {
    bytes = GameDataCodec::Encode(GameTypeName(gameType), record);
  } catch (const std::exception& failure) {
    ReportEncodeFailure(gameType, failure.what());
    return false;
  }
  return engine::WriteFileAtomic(FilePath(gameType), bytes);
}

std::optional<nlohmann::json> GameDataManager::ReadRecord(GameType gameType) {
  std::filesystem::path file = FilePath(gameType);
  std::optional<std::string> bytes = engine::ReadFileBytes(file);
  if (!bytes) {
    // A file that exists but couldn't be read isn't reported as absent, and it stays where it is
    // because its contents were not judged.
    if (!ExistData(gameType)) LogDebug::Log("no saved game " + FileName(gameType));
    return std::nullopt;
  }
  std::string problem;
  std::optional<nlohmann::json> record =
      GameDataCodec::Decode(GameTypeName(gameType), *bytes, problem);
  if (!record) SetAside(gameType, problem);
  return record;
}

// A second registration for the same game replaces the first.
void GameDataManager::RegisterCheck(GameType gameType, RecordCheck check) {
  RecordChecks()[gameType] = std::move(check);
}

bool GameDataManager::HasUsableData(GameType gameType) {
  // Asked before ReadRecord so that a game without a save doesn't log a line each time it is
  // checked.
  if (!ExistData(gameType)) return false;
  std::optional<nlohmann::json> json = ReadRecord(gameType);
  if (!json) return false;
  auto check = RecordChecks().find(gameType);
  // Without a registered check, a file that decodes is accepted on that alone.
  if (check == RecordChecks().end()) return true;
  try {
    // A check that throws, say on a field of the wrong type, is treated like one that returns
    // false, matching GetData.
    if (check->second(*json)) return true;
    SetAside(gameType, "its fields do not make a valid record");
  } catch (const std::exception& failure) {
    SetAside(gameType, failure.what());
  }
  return false;
}

// The game's next save would replace the file, so it goes aside first, whole, for the player (or
// a later version) to have; when it cannot be moved, the line says what will become of it.
void GameDataManager::SetAside(GameType gameType, std::string_view why) {
  const std::filesystem::path file = FilePath(gameType);
  const std::filesystem::path aside = engine::FreeDamagedPath(file);
  std::error_code ec;
  // After a successful move ExistData is false, so later checks don't report the same file again;
  // after a failed one they do.
  std::filesystem::rename(file, aside, ec);
  const std::string head =
      "saved game " + FileName(gameType) + " is not usable (" + std::string(why) + "); ";
  if (ec) {
    LogDebug::LogError(head + "starting without it; it cannot be moved aside (" + ec.message() +
                       ") and the game's next save replaces it");
    return;
  }
  LogDebug::LogError(head + "starting without it, the file moved to " + aside.string());
}

void GameDataManager::ReportEncodeFailure(GameType gameType, std::string_view why) {
  LogDebug::LogError("saved game " + FileName(gameType) + " not written: " + std::string(why));
}

}  // namespace gb
