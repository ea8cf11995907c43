/*
 * Moves saved games between JSON and one file per game in the data directory. The templates in the
 * header convert between record types and JSON; WriteRecord and ReadRecord here join GameDataCodec
 * to the file functions. The game's type name serves twice, as the file's name and inside its
 * header, so a file renamed to another game's name is rejected on reading. Failures are returned
 * as false or nullopt, not thrown on.
 */
#include "persistence/GameDataManager.h"

#include <system_error>

#include "core/LogDebug.h"
#include "engine/base/AtomicFile.h"
#include "engine/base/DataDir.h"
#include "persistence/GameDataCodec.h"

namespace gb {
namespace {

std::string FileName(GameType gameType) {
  return std::string(GameTypeName(gameType)) + ".gd";
}

}  // namespace

std::filesystem::path GameDataManager::FilePath(GameType gameType) {
  return engine::DataDirectory() / FileName(gameType);
}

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
  // With an error code the call does not throw; a path that cannot be examined counts as no data.
  std::error_code ec;
  return std::filesystem::is_regular_file(FilePath(gameType), ec);
}

void GameDataManager::DeleteData(GameType gameType) {
  std::error_code ec;
  std::filesystem::path file = FilePath(gameType);
  std::filesystem::remove(file, ec);
  // Removing a file that does not exist sets no error, so deleting twice logs nothing.
  if (ec) LogDebug::LogError("cannot delete saved game " + file.string() + ": " + ec.message());
}

bool GameDataManager::WriteRecord(GameType gameType, const nlohmann::json& record) {
  std::string bytes;
  try {
    // The whole image is built in memory first, so a failed encoding leaves the old file
    // untouched.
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
    // Having no file is normal and gets a plain log line; this line is not written when the file
    // exists but could not be read.
    if (!ExistData(gameType)) LogDebug::Log("no saved game " + FileName(gameType));
    return std::nullopt;
  }
  std::string problem;
  std::optional<nlohmann::json> record =
      GameDataCodec::Decode(GameTypeName(gameType), *bytes, problem);
  // The file is not removed, so it stays until a later save replaces it or DeleteData is called.
  if (!record) ReportRejected(gameType, problem);
  return record;
}

void GameDataManager::ReportRejected(GameType gameType, std::string_view why) {
  LogDebug::LogError("saved game " + FileName(gameType) + " is not usable (" + std::string(why) +
                     "); starting without it and leaving the file on disk");
}

void GameDataManager::ReportEncodeFailure(GameType gameType, std::string_view why) {
  LogDebug::LogError("saved game " + FileName(gameType) + " not written: " + std::string(why));
}

}  // namespace gb
