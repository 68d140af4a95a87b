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
};

constexpr const char* kInsert =
    "INSERT INTO uploads(board, score, name, character, fps, date, version, received_at)"
    " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)";
constexpr const char* kTop =
    "SELECT id, score, name, character, fps, date, received_at FROM uploads"
    " WHERE board = ?1 ORDER BY score DESC, id ASC LIMIT ?2";
constexpr const char* kCount = "SELECT COUNT(*) FROM uploads";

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
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  if (sqlite3_open_v2(path.c_str(), &store->db_, flags, nullptr) != SQLITE_OK) {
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
  const bool ok = sqlite3_prepare_v3(db_, kInsert, -1, SQLITE_PREPARE_PERSISTENT, &insert_, nullptr) == SQLITE_OK &&
                  sqlite3_prepare_v3(db_, kTop, -1, SQLITE_PREPARE_PERSISTENT, &top_, nullptr) == SQLITE_OK &&
                  sqlite3_prepare_v3(db_, kCount, -1, SQLITE_PREPARE_PERSISTENT, &count_, nullptr) == SQLITE_OK;
  if (!ok && error) *error = sqlite3_errmsg(db_);
  return ok;
}

ScoreStore::~ScoreStore() {
  sqlite3_finalize(insert_);
  sqlite3_finalize(top_);
  sqlite3_finalize(count_);
  sqlite3_close_v2(db_);
}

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
  return sqlite3_step(count_) == SQLITE_ROW ? sqlite3_column_int64(count_, 0) : -1;
}

}  // namespace scored
