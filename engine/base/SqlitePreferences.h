#pragma once
// Preferences kept in an SQLite database. Every write is on disk when the call returns, so a
// crash or power cut right after a purchase or a new best score loses nothing. The file is judged
// read-only before anything writes to it: a damaged one is moved aside ("<file>.damaged") and a
// fresh file started with whatever values could still be read from it. A file that cannot be
// opened, or moved aside, is left untouched on disk and the store carries on in memory, with the
// values it could still read (a read-only folder: the file is read, nothing is written back).
// A value is written only when it changes: a value this store did not change is never written
// back over what is on disk. A value of a type this version does not know is left as it is (the
// key counts as present and reads as missing) and a copy of the file is kept before anything
// replaces it.
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/base/MemoryPreferences.h"

namespace engine {

class SqlitePreferences final : public IPreferences {
 public:
  explicit SqlitePreferences(const std::filesystem::path& file);
  ~SqlitePreferences() override;
  SqlitePreferences(const SqlitePreferences&) = delete;
  SqlitePreferences& operator=(const SqlitePreferences&) = delete;

  // DataDirectory() / "prefs.sqlite3".
  static std::filesystem::path DefaultFile();

  // False once the store has fallen back to memory.
  bool IsDurable() const { return db_ != nullptr; }

  std::string GetString(std::string_view key) const override;
  void SetString(std::string_view key, std::string_view value) override;
  int GetInt(std::string_view key) const override;
  void SetInt(std::string_view key, int value) override;
  float GetFloat(std::string_view key) const override;
  void SetFloat(std::string_view key, float value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  std::optional<PreferenceType> TypeOf(std::string_view key) const override;
  void WriteTogether(const std::function<void()>& writes) override;

 private:
  class Database;

  void Store(std::string_view key, const MemoryPreferences::Value& value);
  // False (after a log line) when the store must stay in memory; a damaged file is moved aside,
  // one holding values of unknown types copied aside.
  bool SetAsideIfDamaged();
  void CopyAsideIfUnknownTypes(Database& judge);
  // The file could not be opened to write: read what it holds and keep the run's changes in memory.
  void ReadOnlyFallback(const std::string& why);

  std::filesystem::path file_;
  std::unique_ptr<Database> db_;
  bool writingTogether_ = false;
  // Reads never touch the disk: the whole (small) store is mirrored here.
  MemoryPreferences cache_;
  // Keys whose stored type this version does not know: present, never read, left on disk.
  std::set<std::string, std::less<>> unknown_;
};

}  // namespace engine
