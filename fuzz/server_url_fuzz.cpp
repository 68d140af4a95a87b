// save\url.txt: the score server's address, and the requests built on it.
#include "fuzz/fuzz_lines.h"
#include "records/player_name.h"
#include "records/score_upload.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  serverUrl = firstWord(fuzz::bytes(data, size), 255);
  if (serverUrl.size() > 255) __builtin_trap();
  for (int board = 0; board < kRankBoards; ++board) (void)(serverUrl + worldBoardFile(board));
  return 0;
}
