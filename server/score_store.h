// The uploads, kept in an SQLite database (WAL journal). Every statement is
// prepared once and bound; nothing from outside ever becomes SQL text. One
// connection serves all threads, one statement at a time.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/replay_upload.h"
#include "server/upload.h"

namespace scored {

constexpr int kBoardRows = 100;  // rows served per board

// One stored upload; texts are the bytes the game sent.
struct Entry {
  int64_t id = 0;  // upload order: an earlier upload has a smaller id
  int32_t score = 0;
  std::string name;
  int32_t character = 0;
  int32_t fps = 0;
  std::string date;
  int64_t receivedAt = 0;  // seconds since 1970, server clock
};

// A replay's state on its way through the verifier.
enum class ReplayStatus { pending = 0, verified = 1, rejected = 2 };

// One uploaded replay, without its bytes.
struct StoredReplay {
  int64_t id = 0;
  ReplayStatus status = ReplayStatus::pending;
  int32_t mode = 0;
  int32_t character = 0;
  std::string name;   // Shift-JIS bytes from the file
  int32_t score = 0;  // recorded; once verified, the replayed score (the same)
  int32_t frames = 0;
  std::string date;    // from the file, "YYYY/MM/DD"
  std::string reason;  // why it was rejected, printable ASCII
  int64_t receivedAt = 0;
};

// What adding a replay came to.
struct ReplayAdded {
  int64_t id = 0;        // 0: the database refused it
  bool existed = false;  // the same bytes were uploaded before, as `id`
};

class ScoreStore {
 public:
  // Opens or creates the database; nullptr with the reason in `error` on failure.
  static std::unique_ptr<ScoreStore> open(const std::string& path, std::string* error = nullptr);
  ~ScoreStore();
  ScoreStore(const ScoreStore&) = delete;
  ScoreStore& operator=(const ScoreStore&) = delete;

  // Stores one upload. False when the database refused it.
  bool add(const Upload& upload, int64_t receivedAt);
  // The best `limit` uploads of a board: highest score first, equal scores by
  // earlier upload. Empty for a board outside 0..2 or on a database error.
  std::vector<Entry> board(int board, int limit = kBoardRows);
  // All uploads kept, over every board.
  int64_t count();

  // Stores an uploaded replay as pending, or finds the earlier upload of the
  // same bytes.
  ReplayAdded addReplay(std::string_view bytes, const ReplayHeader& header, int64_t receivedAt);
  // The id of an earlier upload of these bytes; 0 when there is none.
  int64_t findReplay(std::string_view bytes);
  std::optional<StoredReplay> replay(int64_t id);
  // The file of a replay; nullopt when there is no such replay.
  std::optional<std::string> replayBytes(int64_t id);
  // The oldest pending replays, at most `limit`, oldest first.
  std::vector<int64_t> pendingReplays(int limit);
  int64_t pendingCount();
  // Records the verifier's verdict of a pending replay.
  bool setVerdict(int64_t id, bool verified, int32_t score, int32_t frames, const std::string& reason);
  // The best verified runs of a mode: highest score first, equal scores by
  // earlier upload. Empty for a mode outside 0..8.
  std::vector<StoredReplay> verifiedRuns(int mode, int limit = kBoardRows);

 private:
  ScoreStore() = default;
  bool prepare(std::string* error);
  int64_t findReplayLocked(std::string_view bytes);

  std::mutex mutex_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* top_ = nullptr;
  sqlite3_stmt* count_ = nullptr;
  sqlite3_stmt* replayByHash_ = nullptr;
  sqlite3_stmt* insertReplay_ = nullptr;
  sqlite3_stmt* replayById_ = nullptr;
  sqlite3_stmt* replayData_ = nullptr;
  sqlite3_stmt* pending_ = nullptr;
  sqlite3_stmt* pendingCount_ = nullptr;
  sqlite3_stmt* verdict_ = nullptr;
  sqlite3_stmt* verified_ = nullptr;
};

}  // namespace scored
