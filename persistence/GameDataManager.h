#pragma once
// One saved game per game: "<GameType member>.gd" in the data directory, replaced whole and
// atomically, so a crash never leaves half a record. A file that is missing, damaged, foreign or
// does not make a valid record reads as no saved game; a file that is there but unusable is moved
// aside whole ("<file>.damaged", ...) before the game's next save could replace it.
//
// A record type T provides
//   nlohmann::json ToJson() const;
//   static std::optional<T> FromJson(const nlohmann::json&);  // nullopt: not a valid record;
//                                                             // fields added later default
#include <concepts>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/SharedTypes.h"

namespace gb {

template <class T>
concept GameRecord = requires(const T& record, const nlohmann::json& json) {
  { record.ToJson() } -> std::convertible_to<nlohmann::json>;
  { T::FromJson(json) } -> std::same_as<std::optional<T>>;
};

class GameDataManager {
 public:
  // The game about to start restores its saved game; the game clears it once it has read it.
  static inline bool LoadGameData = false;

  // Replaces the game's file with `ObjectData`; false (with an error line) when nothing was
  // written, the old file then being untouched.
  template <GameRecord T>
  static bool SaveData(GameType gameType, const T& ObjectData) {
    nlohmann::json json;
    try {
      json = ObjectData.ToJson();
    } catch (const std::exception& failure) {
      ReportEncodeFailure(gameType, failure.what());
      return false;
    }
    return WriteRecord(gameType, json);
  }

  template <GameRecord T>
  static std::optional<T> GetData(GameType gameType) {
    std::optional<nlohmann::json> json = ReadRecord(gameType);
    if (!json) return std::nullopt;
    try {
      std::optional<T> record = T::FromJson(*json);
      if (!record) SetAside(gameType, "its fields do not make a valid record");
      return record;
    } catch (const std::exception& failure) {
      SetAside(gameType, failure.what());
      return std::nullopt;
    }
  }

  // The record type the game of `gameType` reads, so that HasUsableData can judge its file.
  template <GameRecord T>
  static void RegisterRecord(GameType gameType) {
    RegisterCheck(gameType,
                  [](const nlohmann::json& json) { return T::FromJson(json).has_value(); });
  }

  // Whether the game has a saved game that would load (the home offers to continue only such a
  // one). A file that would not is set aside with a log line, as reading it at Continue would.
  static bool HasUsableData(GameType gameType);

  static bool ExistData(GameType gameType);
  static void DeleteData(GameType gameType);

  // "/Tetris.gd": the file's name part.
  static std::string GetGameDataPath(GameType gameType);
  // The directory part.
  static std::string GetRealPath();
  static std::filesystem::path FilePath(GameType gameType);

  static void SetLoad(bool isLoad) { LoadGameData = isLoad; }
  static bool isLoadData() { return LoadGameData; }

  // The same operations under the names the games' record helpers use.
  template <GameRecord T>
  static bool SaveGameData(GameType gameType, const T& record) {
    return SaveData(gameType, record);
  }
  template <GameRecord T>
  static std::optional<T> GetGameData(GameType gameType) {
    return GetData<T>(gameType);
  }
  static void DeleteGameData(GameType gameType) { DeleteData(gameType); }

 private:
  static bool WriteRecord(GameType gameType, const nlohmann::json& record);
  static std::optional<nlohmann::json> ReadRecord(GameType gameType);
  static void SetAside(GameType gameType, std::string_view why);
  using RecordCheck = std::function<bool(const nlohmann::json&)>;
  static void RegisterCheck(GameType gameType, RecordCheck check);
  static void ReportEncodeFailure(GameType gameType, std::string_view why);
};

}  // namespace gb
