// The uploads, kept in an SQLite database (WAL journal). Every statement is
// prepared once and bound; nothing from outside ever becomes SQL text. One
// connection serves all threads, one statement at a time.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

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

 private:
  ScoreStore() = default;
  bool prepare(std::string* error);

  std::mutex mutex_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* top_ = nullptr;
  sqlite3_stmt* count_ = nullptr;
};

}  // namespace scored
