/*
 * Serves reads from a map in memory and gathers each change in a second map, which CommitFrame
 * writes to SQLite as one transaction. Open takes the folder lock, then loads the table into the
 * map; Close commits once more and undoes both in the opposite order. All of this lives in one
 * per-run state that the functions share. Without a database the same path runs, only the write is
 * left out, so the callbacks still fire and pending changes still clear.
 */
#include "engine/store/store.h"

#include <sqlite3.h>

#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <optional>

#include "engine/clock/clock.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/store/folder_lock.h"

namespace popcomb::Store {
namespace {

constexpr const char* kFileName = "settings.db";

struct CloseDatabase {
  void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
struct FinishStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinishStatement>;

struct Waiting {
  Owner owner;
  Action action;
};

struct StoreState {
  // What the game reads: memory, always current.
  std::map<std::string, Value, std::less<>> values;
  // What the next commit writes; an empty value deletes the key.
  std::map<std::string, std::optional<Value>, std::less<>> pending;
  bool pendingClear = false;
  std::vector<Waiting> beforeCommit;
  std::vector<Waiting> afterCommit;
  std::string folder;
  bool isFailing = false;
  // Declared before the database so that the lock is let go only after the database is closed.
  std::optional<FolderLock> lock;
  Database database;
};

StoreState& State() { return PerRun<StoreState>(); }

// Why SQLite refused, for the log.
class StoreFailure : public std::runtime_error {
 public:
  // The text is copied into the exception, so it can still be read after Load's unwinding has
  // closed the connection. Without a connection the code's general text is used.
  StoreFailure(sqlite3* database, int code)
      : std::runtime_error(database ? sqlite3_errmsg(database) : sqlite3_errstr(code)), code(code) {}
  int code;
};

// Stepping a statement answers ROW or DONE on success, so these pass as well as OK.
void Check(sqlite3* database, int code) {
  if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW) throw StoreFailure(database, code);
}

void Execute(sqlite3* database, const char* sql) {
  Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
  return Statement(statement);
}

// Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
// 0xff is 11, SQLITE_CORRUPT. Comparing the whole code would miss such cases once Load has turned
// extended codes on.
bool IsCorrupt(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The file holds 64-bit integers. One outside the range of int is clamped rather than wrapped:
// 3000000000 reads as 2147483647.
int ToInt(sqlite3_int64 value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// A text column as it was bound, a NUL inside included.
std::string TextOf(sqlite3_stmt* statement, int column) {
  // The text is asked for before its length: the first call may convert the column, and the length
  // then counts the converted bytes.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// Opens the file and reads every value; throws StoreFailure when the file is no sound store.
Database Load(const std::string& path, std::map<std::string, Value, std::less<>>& values) {
  sqlite3* handle = nullptr;
  // Opening does not yet prove the file: one that is no database is refused only when a later
  // statement first reads it.
  const int opened = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Owned before the check, because SQLite usually hands back a connection even when opening
  // fails, and that one must be closed too.
  Database database(handle);
  Check(database.get(), opened);
  sqlite3_extended_result_codes(database.get(), 1);
  // WAL keeps a commit cheap and the file whole when the game is killed in the middle of one. A commit is handed
  // to the system without waiting for the disk, which a busy disk made a frame wait tens of milliseconds for: a
  // game killed at any moment still keeps every commit (the system writes it out), and a power cut can take back
  // only the last few frames, whole. Suspension and closing wait until everything is on the disk.
  Execute(database.get(), "PRAGMA journal_mode = WAL");
  Execute(database.get(), "PRAGMA synchronous = NORMAL");
  {
    const Statement check = Prepare(database.get(), "PRAGMA quick_check");
    // Damage arrives as a row of text from a step that succeeds, so the text has to be compared.
    // The connection then has no error of its own to report, hence the null passed to
    // StoreFailure.
    Check(database.get(), sqlite3_step(check.get()));
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!verdict || std::string_view(verdict) != "ok") throw StoreFailure(nullptr, SQLITE_CORRUPT);
  }
  // The value column has no type, so SQLite converts nothing: a text "5" comes back as text and a
  // float 1.0 as a float. The kind of each value survives only through this.
  Execute(database.get(), "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");

  // A first load may have thrown halfway through the rows; its values must not mix with those of
  // the fresh store.
  values.clear();
  const Statement rows = Prepare(database.get(), "SELECT key, value FROM settings");
  // Each step but DONE goes through Check, so a read error throws instead of looping or passing
  // for the end of the table.
  for (int step = sqlite3_step(rows.get()); step != SQLITE_DONE; step = sqlite3_step(rows.get())) {
    Check(database.get(), step);
    std::string key = TextOf(rows.get(), 0);
    switch (sqlite3_column_type(rows.get(), 1)) {
      case SQLITE_INTEGER: values[key] = ToInt(sqlite3_column_int64(rows.get(), 1)); break;
      case SQLITE_FLOAT: values[key] = static_cast<float>(sqlite3_column_double(rows.get(), 1)); break;
      // NULL, which SQLite also stores for a float that is not a number, leaves the key unset.
      case SQLITE_NULL: break;
      default: values[key] = TextOf(rows.get(), 1); break;
    }
  }
  return database;
}

// Moves a broken store aside, with its log, so that nothing of the player's is thrown away.
std::string KeepCorrupt(const std::string& path) {
  // The colons of the time are replaced, since some file systems refuse them in names.
  std::string stamp = Clock::Now().ToIso();
  std::replace(stamp.begin(), stamp.end(), ':', '-');
  std::string kept = path + ".corrupt-" + stamp;
  // A name already taken gets a number: after "settings.db.corrupt-S" come
  // "settings.db.corrupt-S-2" and "-3".
  for (int copy = 2; std::filesystem::exists(kept); ++copy) kept = fmt::format("{}.corrupt-{}-{}", path, stamp, copy);
  std::error_code error;
  std::filesystem::rename(path, kept, error);
  if (error)
    throw LaunchError(fmt::format("Cannot move the broken settings store {} aside: {}", path, error.message()));
  // SQLite finds a log by the database's name plus "-wal", so it moves under the matching name:
  // the kept copy stays with its log and the new store does not meet it. The "-shm" file is only
  // an index that can be rebuilt from the log.
  if (std::filesystem::exists(path + "-wal")) std::filesystem::rename(path + "-wal", kept + "-wal", error);
  std::filesystem::remove(path + "-shm", error);
  return kept;
}

// Writes everything pending in one transaction, or throws with none of it stored. It leaves the
// pending changes alone; CommitFrame clears them on success.
void Write(StoreState& state) {
  sqlite3* database = state.database.get();
  Execute(database, "BEGIN IMMEDIATE");
  try {
    // The clear goes first: DeleteAll empties the pending changes, so whatever is pending now was
    // written after it. DeleteAll followed by SetInt("a", 1) must leave "a" in the table.
    if (state.pendingClear) Execute(database, "DELETE FROM settings");
    const Statement put = Prepare(database, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)");
    const Statement remove = Prepare(database, "DELETE FROM settings WHERE key = ?1");
    for (const auto& [key, change] : state.pending) {
      sqlite3_stmt* statement = change ? put.get() : remove.get();
      // A statement that has been stepped takes no new bindings until it is reset.
      sqlite3_reset(statement);
      // SQLITE_STATIC means SQLite does not copy the bytes, so the pending map must stay unchanged
      // until the step is done.
      Check(database, sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC));
      if (change) {
        if (const int* number = std::get_if<int>(&*change)) {
          Check(database, sqlite3_bind_int(statement, 2, *number));
        } else if (const float* real = std::get_if<float>(&*change)) {
          Check(database, sqlite3_bind_double(statement, 2, *real));
        } else {
          const std::string& text = std::get<std::string>(*change);
          Check(database, sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
        }
      }
      Check(database, sqlite3_step(statement));
    }
    Execute(database, "COMMIT");
  } catch (const StoreFailure&) {
    // The result is ignored: some errors have already ended the transaction, and the first failure
    // is the one to report.
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void RunBeforeCommit(StoreState& state) {
  // One that asks again while running waits for the commit after this one.
  const std::vector<Waiting> waiting = std::exchange(state.beforeCommit, {});
  // The owner is tested right before its action, so one that an earlier action removed is skipped.
  for (const Waiting& entry : waiting) {
    if (entry.owner) Guarded(entry.action);
  }
}

void RunAfterCommit(StoreState& state) {
  // Taken out first, so an action that calls AfterCommit again waits for the next commit and
  // cannot disturb this loop.
  const std::vector<Waiting> waiting = std::exchange(state.afterCommit, {});
  for (const Waiting& entry : waiting) {
    if (entry.owner) Guarded(entry.action);
  }
}

// Memory changes at once, while pending keeps just the last change for a key: ten writes to one
// key in a frame store one row. A delete is recorded as an empty value, even for a key not in
// memory.
void Change(std::string_view key, std::optional<Value> value) {
  StoreState& state = State();
  if (value) {
    state.values.insert_or_assign(std::string(key), *value);
  } else {
    const auto found = state.values.find(key);
    if (found != state.values.end()) state.values.erase(found);
  }
  state.pending.insert_or_assign(std::string(key), std::move(value));
}

// Null for a missing key and for a value of another kind alike. The pointer leads into the map, so
// it holds only until that key is deleted or changed.
template <class T>
const T* Find(std::string_view key) {
  const StoreState& state = State();
  const auto found = state.values.find(key);
  return found == state.values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Change(key, Value(value)); }
void SetFloat(std::string_view key, float value) { Change(key, Value(value)); }
void SetString(std::string_view key, std::string_view value) { Change(key, Value(std::string(value))); }

bool HasKey(std::string_view key) {
  const StoreState& state = State();
  return state.values.find(key) != state.values.end();
}

void DeleteKey(std::string_view key) { Change(key, std::nullopt); }

// Changes still pending are dropped because the clear covers them; the flag alone then makes
// HasPending true.
void DeleteAll() {
  StoreState& state = State();
  state.values.clear();
  state.pending.clear();
  state.pendingClear = true;
}

std::vector<Entry> All() {
  std::vector<Entry> entries;
  for (const auto& [key, value] : State().values) entries.push_back({key, value});
  return entries;
}

void BeforeCommit(Owner owner, Action action) { State().beforeCommit.push_back({owner, std::move(action)}); }

void AfterCommit(Owner owner, Action action) { State().afterCommit.push_back({owner, std::move(action)}); }

bool HasPending() {
  const StoreState& state = State();
  return state.pendingClear || !state.pending.empty();
}

void Open(const std::string& folder) {
  // Commits to the folder open until now and empties the state, so values set before Open do not
  // carry over.
  Close();
  if (folder.empty()) return;

  StoreState& state = State();
  // The lock comes before the file is touched: otherwise a second game could move aside a store
  // that is in use.
  state.lock.emplace(folder);
  const std::string path = folder + "/" + kFileName;
  try {
    try {
      state.database = Load(path, state.values);
    } catch (const StoreFailure& failure) {
      // Only damage leads to a fresh store. Other failures, such as a refused permission, leave
      // the file where it is and stop the launch.
      if (!IsCorrupt(failure.code)) throw;
      const std::string kept = KeepCorrupt(path);
      Log::Warning("The settings store was damaged ({}); it is kept as {} and the game starts afresh", failure.what(),
                   kept);
      // The old file has been moved, so this creates a new one. A failure here reaches the outer
      // catch, which the inner one could not do for itself.
      state.database = Load(path, state.values);
    }
  } catch (const StoreFailure& failure) {
    state.lock.reset();
    throw LaunchError(fmt::format("Cannot open the settings store in the data folder {}: {}", folder, failure.what()));
  }
  state.folder = folder;
}

bool CommitFrame() {
  StoreState& state = State();
  RunBeforeCommit(state);
  // Asked after the actions above, since they may have made the frame's only change.
  if (HasPending() && state.database) {
    try {
      Write(state);
    } catch (const StoreFailure& failure) {
      // Kept pending: the next frame tries again with everything written since.
      if (!state.isFailing) {
        Log::Error("Cannot save the settings in {}: {}. Trying again", state.folder, failure.what());
      }
      // Logs an outage once: three failing frames and then a good one give one error and one
      // "saved again".
      state.isFailing = true;
      return false;
    }
    if (state.isFailing) Log::Info("The settings in {} are saved again", state.folder);
    state.isFailing = false;
  }
  // Cleared before the after-commit actions run, so that what they write stays pending for the
  // next commit instead of being wiped.
  state.pending.clear();
  state.pendingClear = false;
  RunAfterCommit(state);
  return true;
}

bool CommitToDisk() {
  const bool isCommitted = CommitFrame();
  StoreState& state = State();
  // The checkpoint runs even when this frame wrote nothing or failed, since commits of earlier
  // frames may still be only in the log.
  if (!state.database) return isCommitted;
  // Moving the log into the file waits for the disk before and after.
  const int done =
      sqlite3_wal_checkpoint_v2(state.database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (done != SQLITE_OK) {
    Log::Warning("The settings in {} may not all be on the disk yet: {}", state.folder,
                 sqlite3_errmsg(state.database.get()));
  }
  return isCommitted;
}

void Close() {
  StoreState& state = State();
  if (!CommitFrame()) Log::Error("The last settings could not be saved in {}", state.folder);
  // Closing can still move the log into the file, so the lock is held until that is over.
  state.database.reset();
  state.lock.reset();
  state.values.clear();
  state.pending.clear();
  state.pendingClear = false;
  state.beforeCommit.clear();
  state.afterCommit.clear();
  state.folder.clear();
  state.isFailing = false;
}

}  // namespace popcomb::Store
