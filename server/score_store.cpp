/*
 * Keeps the game's score uploads and the uploaded replays in one SQLite file, through a single
 * connection. open() creates the connection, applies the schema and settings, and prepares every
 * statement once. Each public method then locks mutex_, binds one prepared statement and steps it,
 * and a Reset guard returns the statement to a clean state on the way out. This lets the
 * statements be reused across calls. A replay row starts pending (0): addReplay inserts it, or
 * returns the earlier row for identical bytes. pendingReplays and pendingCount feed the verifier
 * and the upload cap, and setVerdict moves a row to verified (1) or rejected (2).
 */
#include "server/score_store.h"

namespace scored {

namespace {

// The schema and settings: fixed texts, run once each at open.
constexpr const char* kSetUp[] = {
    "PRAGMA journal_mode=WAL",
    // In WAL mode NORMAL loses no committed upload when the process dies; only
    // a power cut may take the last few.
    "PRAGMA synchronous=NORMAL",
    "CREATE TABLE IF NOT EXISTS uploads ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " board INTEGER NOT NULL,"
    " score INTEGER NOT NULL,"
    " name BLOB NOT NULL,"
    " character INTEGER NOT NULL,"
    " fps INTEGER NOT NULL,"
    " date BLOB NOT NULL,"
    " version TEXT NOT NULL,"
    " received_at INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS uploads_by_rank ON uploads(board, score DESC, id)",
    // Uploaded replays: status 0 pending, 1 verified, 2 rejected. The file is
    // kept whole; `hash` finds an earlier upload of the same bytes.
    "CREATE TABLE IF NOT EXISTS replays ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " hash INTEGER NOT NULL,"
    " data BLOB NOT NULL,"
    " status INTEGER NOT NULL DEFAULT 0,"
    " mode INTEGER NOT NULL,"
    " character INTEGER NOT NULL,"
    " name BLOB NOT NULL,"
    " score INTEGER NOT NULL,"
    " frames INTEGER NOT NULL DEFAULT 0,"
    " date TEXT NOT NULL,"
    " reason TEXT NOT NULL DEFAULT '',"
    " received_at INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS replays_by_hash ON replays(hash)",
    "CREATE INDEX IF NOT EXISTS replays_by_rank ON replays(status, mode, score DESC, id)",
};

// The numbered parameters ?1..?8 match the bind indexes used in add().
constexpr const char* kInsert =
    "INSERT INTO uploads(board, score, name, character, fps, date, version, received_at)"
    " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)";
// Ties on score go to the earlier id, in the same order as the uploads_by_rank index.
constexpr const char* kTop =
    "SELECT id, score, name, character, fps, date, received_at FROM uploads"
    " WHERE board = ?1 ORDER BY score DESC, id ASC LIMIT ?2";
constexpr const char* kCount = "SELECT COUNT(*) FROM uploads";

// Several rows may share a hash, so the caller compares the data to find the identical file.
constexpr const char* kReplayByHash = "SELECT id, data FROM replays WHERE hash = ?1";
constexpr const char* kInsertReplay =
    "INSERT INTO replays(hash, data, mode, character, name, score, date, received_at)"
    " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)";
constexpr const char* kReplayColumns = "id, status, mode, character, name, score, frames, date, reason, received_at";
constexpr const char* kReplayData = "SELECT data FROM replays WHERE id = ?1";
// Oldest pending replays first, by id.
constexpr const char* kPending = "SELECT id FROM replays WHERE status = 0 ORDER BY id LIMIT ?1";
constexpr const char* kPendingCount = "SELECT COUNT(*) FROM replays WHERE status = 0";
// Only a pending row changes, so a verdict is written at most once. The score is replaced only
// when the status becomes verified (1); a rejected row keeps its uploaded score. Frames and reason
// are written either way.
constexpr const char* kVerdict =
    "UPDATE replays SET status = ?2, score = CASE WHEN ?2 = 1 THEN ?3 ELSE score END, frames = ?4, reason = ?5"
    " WHERE id = ?1 AND status = 0";

// Runs one fixed statement to its end.
bool runFixed(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
  }
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE;
}

// Copies the column's bytes, zero bytes included, so the Shift-JIS names come back unchanged. A
// NULL or zero-length value gives an empty string. It also reads TEXT columns such as date and
// reason.
std::string blobText(sqlite3_stmt* statement, int column) {
  const void* data = sqlite3_column_blob(statement, column);
  const int size = sqlite3_column_bytes(statement, column);
  return data ? std::string(static_cast<const char*>(data), static_cast<size_t>(size)) : std::string();
}

// Resets a statement on every way out of a scope.
struct Reset {
  sqlite3_stmt* statement;
  ~Reset() {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
};

}  // namespace

std::unique_ptr<ScoreStore> ScoreStore::open(const std::string& path, std::string* error) {
  std::unique_ptr<ScoreStore> store(new ScoreStore());
  // FULLMUTEX also serializes the connection inside SQLite. The store's own mutex_ keeps each
  // bind-step-reset sequence from interleaving with another.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  if (sqlite3_open_v2(path.c_str(), &store->db_, flags, nullptr) != SQLITE_OK) {
    // sqlite3_open_v2 usually returns a handle even on failure so that its message can be read.
    // The store's destructor then closes it when `store` goes away.
    if (error) *error = store->db_ ? sqlite3_errmsg(store->db_) : "cannot open the database";
    return nullptr;
  }
  // Another process on the same file (a second server, a backup) only delays us.
  sqlite3_busy_timeout(store->db_, 5000);
  if (!store->prepare(error)) return nullptr;
  return store;
}

bool ScoreStore::prepare(std::string* error) {
  for (const char* sql : kSetUp) {
    if (!runFixed(db_, sql)) {
      if (error) *error = sqlite3_errmsg(db_);
      return false;
    }
  }
  // These two queries are built here because they splice in kReplayColumns. They outlive the loop
  // below, which is all that prepare needs.
  const std::string byId = std::string("SELECT ") + kReplayColumns + " FROM replays WHERE id = ?1";
  const std::string verified = std::string("SELECT ") + kReplayColumns +
                               " FROM replays WHERE status = 1 AND mode = ?1 ORDER BY score DESC, id ASC LIMIT ?2";
  const std::pair<const char*, sqlite3_stmt**> statements[] = {
      {kInsert, &insert_},
      {kTop, &top_},
      {kCount, &count_},
      {kReplayByHash, &replayByHash_},
      {kInsertReplay, &insertReplay_},
      {byId.c_str(), &replayById_},
      {kReplayData, &replayData_},
      {kPending, &pending_},
      {kPendingCount, &pendingCount_},
      {kVerdict, &verdict_},
      {verified.c_str(), &verified_},
  };
  bool ok = true;
  // `ok &&` stops preparing at the first failure, so the error text set below belongs to that
  // failure. SQLITE_PREPARE_PERSISTENT marks the statements as kept for a long time.
  for (const auto& [sql, statement] : statements)
    ok = ok && sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK;
  if (!ok && error) *error = sqlite3_errmsg(db_);
  return ok;
}

ScoreStore::~ScoreStore() {
  sqlite3_finalize(insert_);
  sqlite3_finalize(top_);
  for (sqlite3_stmt* statement :
       {count_, replayByHash_, insertReplay_, replayById_, replayData_, pending_, pendingCount_, verdict_, verified_})
    sqlite3_finalize(statement);
  // Every statement is finalized first, so closing the connection is not deferred.
  sqlite3_close_v2(db_);
}

// Name and date are bound as blobs so their bytes are stored unchanged, and the version as text.
// SQLITE_TRANSIENT makes SQLite copy each value before the call returns. Returns false when the
// insert does not finish.
bool ScoreStore::add(const Upload& upload, int64_t receivedAt) {
  std::lock_guard lock(mutex_);
  Reset reset{insert_};
  sqlite3_bind_int(insert_, 1, upload.board);
  sqlite3_bind_int(insert_, 2, upload.score);
  sqlite3_bind_blob(insert_, 3, upload.name.data(), static_cast<int>(upload.name.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(insert_, 4, upload.character);
  sqlite3_bind_int(insert_, 5, upload.fps);
  sqlite3_bind_blob(insert_, 6, upload.date.data(), static_cast<int>(upload.date.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(insert_, 7, upload.version.data(), static_cast<int>(upload.version.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(insert_, 8, receivedAt);
  return sqlite3_step(insert_) == SQLITE_DONE;
}

// Returns the best `limit` entries of one board in kTop's order. A board outside 0..kBoards-1
// gives an empty list without touching the database.
std::vector<Entry> ScoreStore::board(int board, int limit) {
  std::vector<Entry> entries;
  if (board < 0 || board >= kBoards) return entries;
  std::lock_guard lock(mutex_);
  Reset reset{top_};
  sqlite3_bind_int(top_, 1, board);
  sqlite3_bind_int(top_, 2, limit);
  while (sqlite3_step(top_) == SQLITE_ROW) {
    Entry e;
    e.id = sqlite3_column_int64(top_, 0);
    e.score = sqlite3_column_int(top_, 1);
    e.name = blobText(top_, 2);
    e.character = sqlite3_column_int(top_, 3);
    e.fps = sqlite3_column_int(top_, 4);
    e.date = blobText(top_, 5);
    e.receivedAt = sqlite3_column_int64(top_, 6);
    entries.push_back(std::move(e));
  }
  return entries;
}

int64_t ScoreStore::count() {
  std::lock_guard lock(mutex_);
  Reset reset{count_};
  // Returns -1 when the count cannot be read.
  return sqlite3_step(count_) == SQLITE_ROW ? sqlite3_column_int64(count_, 0) : -1;
}

namespace {

// Columns are read by position, so they must stay in the order of kReplayColumns. Both the by-id
// query and the verified query select that list, so this reads rows from either.
StoredReplay replayRow(sqlite3_stmt* statement) {
  StoredReplay r;
  r.id = sqlite3_column_int64(statement, 0);
  r.status = static_cast<ReplayStatus>(sqlite3_column_int(statement, 1));
  r.mode = sqlite3_column_int(statement, 2);
  r.character = sqlite3_column_int(statement, 3);
  r.name = blobText(statement, 4);
  r.score = sqlite3_column_int(statement, 5);
  r.frames = sqlite3_column_int(statement, 6);
  r.date = blobText(statement, 7);
  r.reason = blobText(statement, 8);
  r.receivedAt = sqlite3_column_int64(statement, 9);
  return r;
}

}  // namespace

// The caller must hold mutex_. Candidates are found by hash, then their full bytes are compared,
// so a hash collision never returns the wrong id. Returns 0 when nothing matches, since
// AUTOINCREMENT ids start at 1.
int64_t ScoreStore::findReplayLocked(std::string_view bytes) {
  Reset reset{replayByHash_};
  sqlite3_bind_int64(replayByHash_, 1, replayHash(bytes));
  while (sqlite3_step(replayByHash_) == SQLITE_ROW) {
    if (blobText(replayByHash_, 1) == bytes) return sqlite3_column_int64(replayByHash_, 0);
  }
  return 0;
}

int64_t ScoreStore::findReplay(std::string_view bytes) {
  std::lock_guard lock(mutex_);
  return findReplayLocked(bytes);
}

// The lookup and the insert run under one lock, so two uploads of the same bytes through this
// store end up as one row. A failed insert returns an empty result, whose id of 0 the server
// answers with 500.
ReplayAdded ScoreStore::addReplay(std::string_view bytes, const ReplayHeader& header, int64_t receivedAt) {
  const int64_t hash = replayHash(bytes);
  std::lock_guard lock(mutex_);
  if (const int64_t id = findReplayLocked(bytes)) return {id, true};
  Reset reset{insertReplay_};
  const std::string date = replayDate(header);
  sqlite3_bind_int64(insertReplay_, 1, hash);
  sqlite3_bind_blob(insertReplay_, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(insertReplay_, 3, header.mode);
  sqlite3_bind_int(insertReplay_, 4, header.character);
  sqlite3_bind_blob(insertReplay_, 5, header.name.data(), static_cast<int>(header.name.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(insertReplay_, 6, header.score);
  sqlite3_bind_text(insertReplay_, 7, date.data(), static_cast<int>(date.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(insertReplay_, 8, receivedAt);
  if (sqlite3_step(insertReplay_) != SQLITE_DONE) return {};
  // last_insert_rowid is read while the lock is still held, so no other insert through this store
  // can change it in between.
  return {sqlite3_last_insert_rowid(db_), false};
}

std::optional<StoredReplay> ScoreStore::replay(int64_t id) {
  std::lock_guard lock(mutex_);
  Reset reset{replayById_};
  sqlite3_bind_int64(replayById_, 1, id);
  // Returns nullopt when no row has this id.
  if (sqlite3_step(replayById_) != SQLITE_ROW) return std::nullopt;
  return replayRow(replayById_);
}

std::optional<std::string> ScoreStore::replayBytes(int64_t id) {
  std::lock_guard lock(mutex_);
  Reset reset{replayData_};
  sqlite3_bind_int64(replayData_, 1, id);
  if (sqlite3_step(replayData_) != SQLITE_ROW) return std::nullopt;
  return blobText(replayData_, 0);
}

// Returns up to `limit` pending ids, oldest first, for the verifier to take.
std::vector<int64_t> ScoreStore::pendingReplays(int limit) {
  std::vector<int64_t> ids;
  std::lock_guard lock(mutex_);
  Reset reset{pending_};
  sqlite3_bind_int(pending_, 1, limit);
  while (sqlite3_step(pending_) == SQLITE_ROW) ids.push_back(sqlite3_column_int64(pending_, 0));
  return ids;
}

int64_t ScoreStore::pendingCount() {
  std::lock_guard lock(mutex_);
  Reset reset{pendingCount_};
  // Returns -1 when the count cannot be read.
  return sqlite3_step(pendingCount_) == SQLITE_ROW ? sqlite3_column_int64(pendingCount_, 0) : -1;
}

// Returns true whenever the update runs, including when the row was no longer pending and nothing
// changed.
bool ScoreStore::setVerdict(int64_t id, bool verified, int32_t score, int32_t frames, const std::string& reason) {
  std::lock_guard lock(mutex_);
  Reset reset{verdict_};
  sqlite3_bind_int64(verdict_, 1, id);
  sqlite3_bind_int(verdict_, 2, static_cast<int>(verified ? ReplayStatus::verified : ReplayStatus::rejected));
  sqlite3_bind_int(verdict_, 3, score);
  sqlite3_bind_int(verdict_, 4, frames);
  sqlite3_bind_text(verdict_, 5, reason.data(), static_cast<int>(reason.size()), SQLITE_TRANSIENT);
  return sqlite3_step(verdict_) == SQLITE_DONE;
}

// A mode outside 0..kReplayModes-1 gives an empty list. The runs come best score first, with ties
// going to the earlier id, and the score is the one setVerdict wrote.
std::vector<StoredReplay> ScoreStore::verifiedRuns(int mode, int limit) {
  std::vector<StoredReplay> runs;
  if (mode < 0 || mode >= kReplayModes) return runs;
  std::lock_guard lock(mutex_);
  Reset reset{verified_};
  sqlite3_bind_int(verified_, 1, mode);
  sqlite3_bind_int(verified_, 2, limit);
  while (sqlite3_step(verified_) == SQLITE_ROW) runs.push_back(replayRow(verified_));
  return runs;
}

}  // namespace scored
