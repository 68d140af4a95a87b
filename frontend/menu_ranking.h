// The ranking screens: the ranking menu from the title (local boards, reset,
// world boards, score upload), a board's list (local, or a world board
// downloaded from the score server) and one entry's detail.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "frontend/game_menu.h"
#include "records/ranking.h"
#include "records/score_upload.h"

class menu_ranking : public game_menu {
 public:
  // Always 0.
  int run() override;

  int32_t bg_image = 0;       // the list's background picture
  int32_t bg_alpha = 256;     // fades to 64
  int32_t hold_frames = 0;    // frames input has been held (list auto-repeat)
  int32_t column_width = 12;  // text column width of the list
  int32_t world_view = 0;     // 0 local list, 1 world list
  int32_t board = 0;          // board shown by a list or detail
  int32_t last_row = 99;      // the last row the list cursor reaches
  int32_t first_row = 0;      // first table row the list shows
  int32_t menu_board = 1;     // Easy, Normal or Hard, chosen in the menu
  int32_t menu_board_count = 3;
  const RankTable* table = nullptr;  // what a list shows
  int32_t block_width = 210, block_height = 160;
  int32_t detail_row = 0;
  const RankTable* detail_table = nullptr;

  enum Row { kLocalRank = 0, kScoreReset, kWorldRank, kScoreUpload, kBack, kRowCount };
  // The question before the score reset: 0 = yes (tests answer it themselves).
  int (*ask_score_reset)() = nullptr;

  void set_up();
  void update(int bits);
  void draw() const;

 protected:
  // Any bit of the OK or cancel mask among the input bits; Esc is a cancel.
  bool ok_pressed() const;
  bool cancel_pressed() const;

 private:
  void decide();
  // The score reset asks first (the cursor starts on "No") and then tells
  // what it did; "No" or cancel leave the table and its file as they are.
  void reset_scores();
};

class menu_ranking_local : public menu_ranking {
 public:
  // Always 0. A world list whose board cannot be downloaded ends at once.
  int run() override;

  void set_up(int world, int shownBoard);
  void update(int bits);
  void draw();

 private:
  std::unique_ptr<RankTable> world_table;
};

class menu_ranking_detail : public menu_ranking {
 public:
  // Always 0.
  int run() override;

  void set_up(int row, const RankTable& shown, int shownBoard);
  void update(int bits);
  void draw() const;
};

// A board's list: the local table, or with `world` set the board downloaded
// from the score server.
void showRankingList(int world, int board);
// One entry of a table in detail.
void showRankingDetail(int row, const RankTable& table, int board);
// The score upload with its notices: the connecting frame, then the
// completion or the failure.
void uploadScoresScene();
// Shows a fixed label (in the player's language) for `frames` frames on a
// black screen.
void showNotice(const char* label, int frames);
// Shows a network notice for its frames (nothing when it has no text).
void showNetNotice(const NetNotice& notice);
// Runs a network call (an upload, a board's download) with the "connecting"
// notice on screen: shown for one frame before, kept on screen while the call
// waits, the window answering all the while; the picture is clear after.
void whileConnecting(const std::function<void()>& networkCall);
