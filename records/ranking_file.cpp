// Reading and writing "save\rank_list_v0120.dat" (the codec is in ranking.cpp).
#include "records/file_notice.h"
#include "records/ranking.h"
#include "records/save_file_io.h"

namespace {
constexpr const char* kRankingPath = "save\\rank_list_v0120.dat";
constexpr int kNoticeFrames = 240;
}  // namespace

void readRanking() {
  // A table that fails its check is never taken over, so what stays is the
  // empty table of start-up.
  rankTable = RankTable{};
  std::vector<uint8_t> file;
  if (!readSaveFile(kRankingPath, kRankFileBytes + kCheckTextMaxBytes, file)) {
    showFileNotice("SCORE DATA NOT FOUND", "CREATE A NEW FILE", kNoticeFrames);
    writeRanking();
  } else if (!decodeRanking(file, rankTable)) {
    keepDamagedSaveFile(kRankingPath);
    showFileNotice("SCORE DATA IS CORRUPTED", "CREATE A NEW FILE", kNoticeFrames);
    clearRanking();
    writeRanking();
  }
}

bool writeRanking() { return writeSaveFile(kRankingPath, encodeRanking(rankTable)); }
