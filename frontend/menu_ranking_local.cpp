// A board's list: the local table, or a world board downloaded for the scene.
#include <algorithm>
#include <memory>

#include "assets/bitmap_font.h"
#include "assets/fixed_labels.h"
#include "assets/missing_image.h"
#include "frontend/menu_ranking.h"
#include "frontend/scene_loop.h"
#include "platform/platform.h"
#include "records/key_config.h"

namespace {

constexpr int kDown = 1, kLeft = 2, kRight = 4, kUp = 8;
// The board index on the list runs from 0 to 8, one for each board name.
constexpr int kBoardsListed = 9;
constexpr int kRepeatAfter = 30;  // frames held before a direction repeats every frame
constexpr int kLinesShown = 25;
constexpr auto& kBoardNames = labels::kRankingBoards;
static_assert(std::size(kBoardNames) == kBoardsListed);
constexpr auto& kCharacterNames = labels::kCharacters;

std::string characterName(int32_t character) {
  // An out-of-range character shows three spaces.
  if (character < 0 || character >= static_cast<int32_t>(std::size(kCharacterNames))) return "   ";
  return fixedLabel(kCharacterNames[character]);
}

}  // namespace

void menu_ranking_local::set_up(int world, int shownBoard) {
  list_x = 16;
  list_y = 16;
  done = 0;
  key_latch = 1;
  side_value = 0;
  cursor = 0;
  hold_frames = 0;
  column_width = 12;
  // The cursor can reach rows 0..99.
  last_row = 99;
  first_row = 0;
  bg_alpha = 256;
  constexpr const char* kBackground = "up_data02\\rank_bg.bmp";
  bg_image = plat::loadImage(kBackground);
  if (bg_image < 0) missingImage(kBackground);
  owned_images[11][0] = bg_image;  // released with the scene
  world_view = world;
  board = shownBoard;
  // The list starts on the local table; run replaces it with the downloaded table for a world
  // list.
  table = &rankTable;
}

void menu_ranking_local::update(int bits) {
  input_bits = bits;
  if (key_latch == 0) {
    const int before = key_latch;
    if ((bits & kDown) && cursor < last_row) {
      ++cursor;
      key_latch = 1;
    } else if ((bits & kUp) && cursor > 0) {
      --cursor;
      key_latch = 1;
    } else if (world_view == 0 && (bits & kLeft)) {
      // Adding 8 modulo 9 steps back one board, and adding 10 steps forward one. Board 0 goes left
      // to 8, and board 8 goes right to 0.
      board = (board + 8) % kBoardsListed;
      key_latch = 1;
    } else if (world_view == 0 && (bits & kRight)) {
      board = (board + 10) % kBoardsListed;
      key_latch = 1;
    }
    // The move sound plays only when a move set the latch this frame.
    if (key_latch != before) play_move_sound();
    // Only the local list opens an entry's detail. On a world list, OK leaves the list just as
    // cancel does.
    if (ok_pressed() && world_view == 0) {
      play_decide_sound();
      key_latch = 1;
      showRankingDetail(cursor, *table, board);
      after_sub_scene();
    } else if (ok_pressed() || cancel_pressed()) {
      play_decide_sound();
      key_latch = 1;
      done = 1;
    }
  }
  // Releasing all keys reopens the latch and restarts the count. Holding keys for more than 30
  // frames reopens the latch every frame, so a held direction repeats each frame from the 31st.
  if (keysReleased(bits)) {
    key_latch = 0;
    hold_frames = 0;
  } else if (++hold_frames > kRepeatAfter) {
    key_latch = 0;
  }
}

void menu_ranking_local::draw() {
  // The background fades one step per frame from 256 down to 64, which takes 192 frames.
  if (bg_alpha > 64) --bg_alpha;
  // The background rises 4 pixels for each row the list has scrolled.
  drawCentred(bg_image, 320, 440 - 4 * first_row, bg_alpha);
  plat::setBlendMode(plat::kBlendAlpha, 255);
  list_x = column_width;
  const int c = column_width;
  drawText(font::kMedium, 12, 0, fixedLabel(labels::kHighScores).c_str());
  if (board >= 0 && board < kBoardsListed) drawText(font::kMedium, 12 + 182, 0, fixedLabel(kBoardNames[board]).c_str());
  drawText(font::kMedium, 12, 32, " No NAME          SCORE    CHARA  FPS     DATE");
  first_row = 0;
  if (cursor > 12) first_row = cursor - 12;
  if (cursor > 86) first_row = 75;
  // 16*(line+4) equals 64 + 16*line, which puts the marker on the same y as its row.
  drawText(font::kMedium, 12 - 16, 16 * (cursor - first_row + 4), ">");
  for (int k = 0; k < kLinesShown; ++k) {
    const int r = first_row + k;
    if (r >= kRankRows) break;
    const RankRow& row = table->rows[r];
    // A row with no score is skipped, but its line stays empty, so the rows below keep their
    // places.
    if (row.score[board] <= 0) continue;
    const int y = 64 + 16 * k;
    drawNumber(r + 1, 12, y, 2, font::kMedium);
    drawText(font::kMedium, 12 + 4 * c, y, std::string(rankText(row.playerName[board], kRankNameBytes)).c_str());
    drawNumber(row.score[board], 12 + 13 * c, y, 9, font::kMedium);
    drawText(font::kMedium, 12 + 24 * c, y, characterName(row.character[board]).c_str());
    drawNumber(row.fps[board], 12 + 34 * c, y, 2, font::kMedium);
    drawText(font::kMedium, 12 + 38 * c, y, std::string(rankText(row.date[board], kRankTextBytes)).c_str());
  }
}

int menu_ranking_local::run() {
  enter_scene("menu_ranking_local");
  if (world_view == 1) {
    // Only the board's column is filled; the rest of the table stays empty.
    world_table = std::make_unique<RankTable>();
    int downloaded = -1;
    whileConnecting([&] { downloaded = downloadWorldBoard(*world_table, board); });
    // Any non-zero result shows the request-failed notice and ends the scene before the list runs.
    if (downloaded != 0) {
      showNetNotice(downloadNotice(NetStatus::requestFailed));
      return 0;
    }
    // world_table is a member, so the downloaded table lives as long as the scene that shows it.
    table = world_table.get();
  }
  runSceneFrames(*this);
  return 0;
}

void showRankingList(int world, int board) {
  menu_ranking_local scene;
  scene.set_up(world, board);
  scene.run();
}
