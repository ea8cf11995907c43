#include "engine/base/SqlitePreferences.h"

#include <sqlite3.h>

#include <climits>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/base/DamagedFile.h"
#include "engine/base/DataDir.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

struct SqliteFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// How long SQLite keeps retrying when another connection holds a lock, before the call fails as
// busy.
constexpr int kBusyTimeoutMs = 2000;

}  // namespace

// Owns the connection and the three prepared statements; every failure is a SqliteFailure.
class SqlitePreferences::Database {
 public:
  // ReadOnly opens the file as immutable: SQLite then never locks, recovers a journal or writes,
  // so a file can be judged before anything touches it.
  enum class Mode { ReadWrite, ReadOnly };

  explicit Database(const std::filesystem::path& file, Mode mode = Mode::ReadWrite) {
    try {
      if (mode == Mode::ReadWrite) {
        Open(file);
      } else {
        OpenToJudge(file);
      }
    } catch (...) {
      // A constructor that throws gets no destructor call, so a half-opened connection has to be
      // released here.
      Close();
      throw;
    }
  }

  ~Database() { Close(); }

  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Rows of a type this version does not know are not read; their keys go to `unknown`.
  void LoadInto(MemoryPreferences& out, std::set<std::string, std::less<>>* unknown = nullptr) {
    sqlite3_stmt* select = Prepare("SELECT key, type, value FROM prefs");
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
      if (!LoadRow(select, out) && unknown != nullptr) unknown->insert(KeyOf(select));
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) Throw("read values");
  }

  // Stores the variant index in the type column and the plain value beside it: the int 5 becomes
  // type 1, value 5. LoadRow reverses this, so renumbering the types would misread existing files.
  void Put(std::string_view key, const MemoryPreferences::Value& value) {
    sqlite3_reset(upsert_);
    BindKey(upsert_, key);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
    if (const auto* s = std::get_if<std::string>(&value)) {
      sqlite3_bind_text(upsert_, 3, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    } else if (const auto* i = std::get_if<int>(&value)) {
      sqlite3_bind_int(upsert_, 3, *i);
    } else {
      // Every float fits a double exactly, so the value comes back unchanged on loading.
      sqlite3_bind_double(upsert_, 3, static_cast<double>(std::get<float>(value)));
    }
    Step(upsert_, "write");
  }

  void Remove(std::string_view key) {
    sqlite3_reset(remove_);
    BindKey(remove_, key);
    Step(remove_, "delete");
  }

  // IMMEDIATE takes the write lock at the start, so a lock conflict shows up here, before any
  // value has been written, rather than in the middle of the batch.
  void Begin() { Exec("BEGIN IMMEDIATE", "begin"); }
  void Commit() { Exec("COMMIT", "commit"); }
  // The result is ignored because this runs while another failure is handled, and SQLite may
  // already have rolled back by itself.
  void Rollback() noexcept { sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr); }

  void RemoveAll() {
    sqlite3_reset(removeAll_);
    Step(removeAll_, "delete all");
  }

  // The verdict on a file opened to judge: empty when it is sound, else what is wrong.
  std::string Damage() {
    try {
      // SQLite reads little or nothing on opening, so a file that is no database at all is usually
      // found out by this first statement and reported as damage.
      CheckIntegrity();
      if (!HasUsableSchema()) return "it is not a preference store";
    } catch (const SqliteFailure& failure) {
      return failure.what();
    }
    return {};
  }

 private:
  void Open(const std::filesystem::path& file) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) Throw("open");
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // WAL with FULL sync makes each autocommit write durable before it returns.
    Exec("PRAGMA journal_mode=WAL", "set journal mode");
    Exec("PRAGMA synchronous=FULL", "set synchronous");
    Exec(
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, "
        "type INTEGER NOT NULL, value)",
        "create table");
    CheckIntegrity();
    // Prepared last because SQLite compiles a statement against existing tables, so prefs must
    // have been created by now.
    upsert_ = Prepare("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?, ?, ?)");
    remove_ = Prepare("DELETE FROM prefs WHERE key = ?");
    removeAll_ = Prepare("DELETE FROM prefs");
  }

  void OpenToJudge(const std::filesystem::path& file) {
    const std::string uri = "file:" + UriPath(file.string()) + "?mode=ro&immutable=1";
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(uri.c_str(), &db_, flags, nullptr) != SQLITE_OK) Throw("open");
  }

  // Escapes the bytes that would end or alter the path part of a URI, along with control and
  // non-ASCII bytes. '?' is 0x3F, so its halves 3 and 15 give "%3F" and "a?b" becomes "a%3Fb".
  static std::string UriPath(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that bytes from 0x80 up shift to an index of 8 to 15 instead of a negative one.
    for (unsigned char c : path) {
      if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 15];
      } else {
        out += static_cast<char>(c);
      }
    }
    return out;
  }

  // No tables at all (a new file), or the prefs table this store reads.
  bool HasUsableSchema() {
    sqlite3_stmt* count = Prepare("SELECT count(*) FROM sqlite_master");
    const bool counted = sqlite3_step(count) == SQLITE_ROW;
    const int objects = counted ? sqlite3_column_int(count, 0) : -1;
    sqlite3_finalize(count);
    if (!counted) Throw("read schema");
    if (objects == 0) return true;
    sqlite3_stmt* probe = nullptr;
    // Compiling the query is enough to show that the table and its three columns exist; no row is
    // read. Prepare is not used because a failure here is an answer, not an error.
    const bool readable = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &probe,
                                             nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    return readable;
  }

  // Works at any stage of opening, since SQLite accepts null for both finalize and close.
  // Statements are finalized before the connection they belong to, and the pointers are cleared so
  // a second call does nothing.
  void Close() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    sqlite3_finalize(removeAll_);
    sqlite3_close_v2(db_);
    upsert_ = remove_ = removeAll_ = nullptr;
    db_ = nullptr;
  }

  [[noreturn]] void Throw(const std::string& step) const {
    // A failed open normally still yields a handle that carries the message; it stays null only
    // when SQLite could not allocate one.
    std::string why = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
    throw SqliteFailure(step + ": " + why);
  }

  void Exec(const char* sql, const std::string& step) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Throw(step);
  }

  sqlite3_stmt* Prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
      Throw(std::string("prepare ") + sql);
    return stmt;
  }

  // quick_check answers with a single row "ok" for a sound file, otherwise with rows describing
  // problems, of which the first becomes the message. The text is copied before finalize, which
  // frees it.
  void CheckIntegrity() {
    sqlite3_stmt* check = Prepare("PRAGMA quick_check");
    int rc = sqlite3_step(check);
    std::string verdict;
    if (rc == SQLITE_ROW) verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) Throw("check integrity");
    if (verdict != "ok") throw SqliteFailure("integrity check: " + verdict);
  }

  static void BindKey(sqlite3_stmt* stmt, std::string_view key) {
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  }

  void Step(sqlite3_stmt* stmt, const std::string& step) {
    int rc = sqlite3_step(stmt);
    // Reset at once, even after a failure, so the statement does not keep a lock or the last key
    // and value until its next use.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE) Throw(step);
  }

  static std::string KeyOf(sqlite3_stmt* row) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    return std::string(keyText != nullptr ? keyText : "",
                       static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
  }

  // False for a row of a type this version does not know.
  static bool LoadRow(sqlite3_stmt* row, MemoryPreferences& out) {
    const std::string key = KeyOf(row);
    switch (sqlite3_column_int(row, 1)) {
      case static_cast<int>(PreferenceType::String): {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
        out.SetString(key, std::string(text != nullptr ? text : "",
                                       static_cast<std::size_t>(sqlite3_column_bytes(row, 2))));
        break;
      }
      case static_cast<int>(PreferenceType::Int): {
        sqlite3_int64 v = sqlite3_column_int64(row, 2);
        out.SetInt(key, static_cast<int>(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v));
        break;
      }
      case static_cast<int>(PreferenceType::Float):
        out.SetFloat(key, static_cast<float>(sqlite3_column_double(row, 2)));
        break;
      default:
        return false;
    }
    return true;
  }

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* removeAll_ = nullptr;
};

namespace {

// Moves `file` and the journal files SQLite keeps beside it to the first free damaged name, so
// that a fresh store started in its place never replays them. The path it went to, or empty.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& why) {
  const std::filesystem::path aside = FreeDamagedPath(file);
  std::error_code ec;
  // The main file goes first: if it cannot be moved, its journals must stay beside it and nothing
  // has changed.
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    why = ec.message();
    return {};
  }
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    std::filesystem::path companion = file;
    companion += suffix;
    if (!std::filesystem::exists(companion, ec)) continue;
    std::filesystem::path companionAside = aside;
    companionAside += suffix;
    std::filesystem::rename(companion, companionAside, ec);
    // A journal that cannot be moved is deleted instead, since under its old name SQLite could
    // apply it to the fresh database.
    if (ec) std::filesystem::remove(companion, ec);
  }
  return aside;
}

// Copies `file`, and the write-ahead log beside it, to the first free damaged name, leaving the
// original in use. The path of the copy, or empty.
std::filesystem::path CopyAside(const std::filesystem::path& file, std::string& why) {
  const std::filesystem::path aside = FreeDamagedPath(file);
  std::error_code ec;
  std::filesystem::copy_file(file, aside, ec);
  if (ec) {
    why = ec.message();
    return {};
  }
  std::filesystem::path wal = file;
  wal += "-wal";
  if (std::filesystem::exists(wal, ec)) {
    std::filesystem::path walAside = aside;
    walAside += "-wal";
    std::filesystem::copy_file(wal, walAside, ec);
  }
  return aside;
}

std::string KeyList(const std::set<std::string, std::less<>>& keys) {
  std::string list;
  for (const std::string& key : keys) list += (list.empty() ? "\"" : ", \"") + key + "\"";
  return list;
}

bool IsEmptyFile(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) == 0 &&
         !ec;
}

}  // namespace

// The file is judged before anything writes to it. A sound one is used; a damaged one is moved
// aside whole (never lost) and a fresh file started holding the values that could still be read;
// when it cannot be moved, or cannot be opened at all, the store runs in memory and leaves it.
SqlitePreferences::SqlitePreferences(const std::filesystem::path& file) : file_(file) {
  std::error_code ec;
  if (IsEmptyFile(file)) {
    LogError("preferences " + file.string() +
             " were an empty file (a copy or a write cut short); a fresh store is started");
  } else if (std::filesystem::exists(file, ec) && !SetAsideIfDamaged()) {
    return;
  }
  std::unique_ptr<Database> db;
  try {
    db = std::make_unique<Database>(file);
    cache_.ForEach(
        [&](std::string_view key, const MemoryPreferences::Value& value) { db->Put(key, value); });
    db->LoadInto(cache_, &unknown_);
    db_ = std::move(db);
  } catch (const SqliteFailure& failure) {
    ReadOnlyFallback(failure.what());
  }
}

// A read-only folder, or a journal that cannot be made beside the file, stops writing but not
// reading: the values are used for the run, and the log says once that its changes are not kept.
void SqlitePreferences::ReadOnlyFallback(const std::string& why) {
  bool read = false;
  try {
    Database reader(file_, Database::Mode::ReadOnly);
    if (reader.Damage().empty()) {
      reader.LoadInto(cache_, &unknown_);
      read = true;
    }
  } catch (const SqliteFailure&) {
    // Not readable either: whatever was read before stays in the cache.
  }
  if (read) {
    LogError("preferences " + file_.string() + " cannot be written (" + why + "); the " +
             std::to_string(cache_.Count()) +
             " values in it are used, and changes made in this run will not be kept");
    return;
  }
  LogError("preferences " + file_.string() + " cannot be used (" + why +
           "); settings are kept in memory for this run and the file is left as it is");
}

bool SqlitePreferences::SetAsideIfDamaged() {
  std::string damage;
  try {
    Database judge(file_, Database::Mode::ReadOnly);
    damage = judge.Damage();
    if (damage.empty()) {
      CopyAsideIfUnknownTypes(judge);
      return true;
    }
    try {
      judge.LoadInto(cache_);
    } catch (const SqliteFailure&) {
      // The rows read before the damage are kept.
    }
  } catch (const SqliteFailure& failure) {
    LogError("preferences " + file_.string() + " cannot be opened (" + failure.what() +
             "); settings are kept in memory for this run and the file is left as it is");
    return false;
  }
  std::string why;
  const std::filesystem::path aside = MoveAside(file_, why);
  if (aside.empty()) {
    LogError("preferences " + file_.string() + " are damaged (" + damage +
             ") and cannot be moved aside (" + why +
             "); settings are kept in memory for this run and the file is left as it is");
    return false;
  }
  LogError("preferences " + file_.string() + " are damaged (" + damage + "); moved to " +
           aside.string() + " and a fresh file started with the " + std::to_string(cache_.Count()) +
           " values that could still be read");
  return true;
}

// A newer version, or damage to a type column, can leave values this version cannot read. They
// stay as they are on disk until the player's play replaces them; the copy keeps them whatever
// happens next.
void SqlitePreferences::CopyAsideIfUnknownTypes(Database& judge) {
  std::set<std::string, std::less<>> unknown;
  MemoryPreferences scratch;
  try {
    judge.LoadInto(scratch, &unknown);
  } catch (const SqliteFailure&) {
    return;  // judged sound a moment ago; the store's own read will say what is wrong
  }
  if (unknown.empty()) return;
  std::string why;
  const std::filesystem::path aside = CopyAside(file_, why);
  LogError("preferences " + file_.string() + " hold values of a type this version does not read (" +
           KeyList(unknown) + "); they are left as they are" +
           (aside.empty() ? " (no copy could be kept: " + why + ")"
                          : " and a copy of the file is kept at " + aside.string()));
}

SqlitePreferences::~SqlitePreferences() = default;

std::filesystem::path SqlitePreferences::DefaultFile() {
  return DataDirectory() / "prefs.sqlite3";
}

void SqlitePreferences::Store(std::string_view key, const MemoryPreferences::Value& value) {
  // Writing what this store already holds would only put its view over another writer's.
  const MemoryPreferences::Value* held = cache_.Find(key);
  if (held != nullptr && *held == value) return;
  if (auto it = unknown_.find(key); it != unknown_.end()) unknown_.erase(it);
  cache_.Put(key, value);
  if (!db_) return;
  try {
    db_->Put(key, value);
  } catch (const SqliteFailure& failure) {
    LogError("preference \"" + std::string(key) + "\" not saved to " + file_.string() + ": " +
             failure.what());
  }
}

std::string SqlitePreferences::GetString(std::string_view key) const {
  return cache_.GetString(key);
}
void SqlitePreferences::SetString(std::string_view key, std::string_view value) {
  Store(key, std::string(value));
}
int SqlitePreferences::GetInt(std::string_view key) const {
  return cache_.GetInt(key);
}
void SqlitePreferences::SetInt(std::string_view key, int value) {
  Store(key, value);
}
float SqlitePreferences::GetFloat(std::string_view key) const {
  return cache_.GetFloat(key);
}
void SqlitePreferences::SetFloat(std::string_view key, float value) {
  Store(key, value);
}
bool SqlitePreferences::HasKey(std::string_view key) const {
  return cache_.HasKey(key) || unknown_.contains(key);
}
std::optional<PreferenceType> SqlitePreferences::TypeOf(std::string_view key) const {
  return cache_.TypeOf(key);
}

void SqlitePreferences::DeleteKey(std::string_view key) {
  cache_.DeleteKey(key);
  if (auto it = unknown_.find(key); it != unknown_.end()) unknown_.erase(it);
  if (!db_) return;
  try {
    db_->Remove(key);
  } catch (const SqliteFailure& failure) {
    LogError("preference \"" + std::string(key) + "\" not deleted from " + file_.string() + ": " +
             failure.what());
  }
}

void SqlitePreferences::DeleteAll() {
  cache_.DeleteAll();
  unknown_.clear();
  if (!db_) return;
  try {
    db_->RemoveAll();
  } catch (const SqliteFailure& failure) {
    LogError("preferences not cleared in " + file_.string() + ": " + failure.what());
  }
}

// A write that fails inside is logged by Store and the rest go on, as they would one by one; the
// values stay in memory whatever the disk says.
void SqlitePreferences::WriteTogether(const std::function<void()>& writes) {
  // SQLite does not nest BEGIN, so an inner call joins the batch already running and the outermost
  // call commits. Without a database there is nothing to group.
  if (!db_ || writingTogether_) {
    writes();
    return;
  }
  try {
    db_->Begin();
  } catch (const SqliteFailure& failure) {
    LogError("preferences " + file_.string() + " written one by one: " + failure.what());
    writes();
    return;
  }
  writingTogether_ = true;
  try {
    writes();
  } catch (...) {
    // Cleared before rethrowing, or later batches would take themselves for nested ones and never
    // begin a transaction. The rollback undoes the disk only; values already set stay in the
    // cache.
    writingTogether_ = false;
    db_->Rollback();
    throw;
  }
  writingTogether_ = false;
  try {
    db_->Commit();
  } catch (const SqliteFailure& failure) {
    // A failed commit can leave the transaction open, and later single writes would then wait
    // inside it unsaved.
    db_->Rollback();
    LogError("preferences not saved to " + file_.string() + ": " + failure.what());
  }
}

}  // namespace engine
