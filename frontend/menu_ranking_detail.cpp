// One ranking entry in detail: the score breakdown of stages 1..6, their
// totals and the run's four counters.
#include <cstdint>
#include <cstdio>

#include "assets/bitmap_font.h"
#include "assets/catalogue.h"
#include "frontend/menu_ranking.h"
#include "platform/frame_end.h"
#include "platform/platform.h"

namespace {

// The scene also ends by itself after 3600 frames if no key ends it first.
constexpr int kMaxFrames = 3600;
constexpr int kShownStages = 6;  // breakdown rows 1..6; rows 0 and 7 are kept but not shown
constexpr const char* kStageLines[kRankCategories] = {"  HIT %9d", " GOLD %9d", "ENEMY %9d",
                                                      "MEDAL %9d", "MAGIC %9d", "CLEAR %9d"};
constexpr const char* kTotalLines[kRankCategories] = {"    HIT %9d", "   GOLD %9d", "  ENEMY %9d",
                                                      "  MEDAL %9d", "  MAGIC %9d", "  CLEAR %9d"};

// Sums of a file's values wrap at 32 bits, as the values themselves do.
int32_t wrapAdd(int32_t a, int32_t b) {
  // The addition is done unsigned, so it never overflows a signed value. For example, 2147483647 +
  // 1 comes back as -2147483648.
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

void drawLine(int x, int y, const char* format, int value) {
  char line[32];
  // snprintf cuts off anything longer than 31 characters, so a very long value cannot overrun the
  // buffer.
  std::snprintf(line, sizeof line, format, value);
  drawText(font::kSmall, x, y, line);
}

}  // namespace

void menu_ranking_detail::set_up(int row, const RankTable& shown, int shownBoard) {
  list_x = 16;
  list_y = 8;
  block_width = 210;
  block_height = 160;
  // key_latch starts set, so update ignores input until latch_open reports the latch open again.
  // The key that opened the detail therefore does not close it at once.
  key_latch = 1;
  done = 0;
  detail_row = row;
  detail_table = &shown;
  board = shownBoard;
}

void menu_ranking_detail::update(int bits) {
  if (latch_open(bits) && (ok_pressed() || cancel_pressed())) {
    play_decide_sound();
    done = 1;
  }
}

void menu_ranking_detail::draw() const {
  plat::setBlendMode(plat::kBlendAlpha, 255);
  drawCentred(menuImages[4], 320, 240);
  // An out-of-range row or board draws only the background.
  if (detail_row < 0 || detail_row >= kRankRows || board < 0 || board >= kRankBoards) return;
  const RankRow& row = detail_table->rows[detail_row];
  const auto& breakdown = row.stageBreakdown[board];
  int32_t sums[kRankCategories] = {};
  // The six stages sit in two columns of three blocks: stage s goes to column (s-1)/3 and block
  // row (s-1)%3. Stage 4, for example, is drawn at (16 + 210, 8).
  for (int s = 1; s <= kShownStages; ++s) {
    const int x = list_x + block_width * ((s - 1) / 3);
    const int y0 = list_y + block_height * ((s - 1) % 3);
    drawLine(x, y0 + 8, "STAGE %9d", s);
    int32_t total = 0;
    for (int c = 0; c < kRankCategories; ++c) {
      drawLine(x, y0 + 32 + 16 * c, kStageLines[c], breakdown[s][c]);
      total = wrapAdd(total, breakdown[s][c]);
      // The category sums cover only stages 1..6, so breakdown rows 0 and 7 never reach the
      // totals.
      sums[c] = wrapAdd(sums[c], breakdown[s][c]);
    }
    drawLine(x, y0 + 128, "TOTAL %9d", total);
  }
  const int x = list_x + 2 * block_width;
  char heading[32];
  // The heading is followed by a blank field as wide as the value column.
  std::snprintf(heading, sizeof heading, "  TOTAL %9s", " ");
  drawText(font::kSmall, x, 16, heading);
  int32_t all = 0;
  for (int c = 0; c < kRankCategories; ++c) {
    drawLine(x, 40 + 16 * c, kTotalLines[c], sums[c]);
    all = wrapAdd(all, sums[c]);
  }
  // The grand total is the wrapped sum of the six category sums.
  drawLine(x, 136, "  TOTAL %9d", all);
  drawLine(x, 168, "  MAGIC %9d", row.magicCount[board]);
  drawLine(x, 184, "   MISS %9d", row.missCount[board]);
  drawLine(x, 200, "M.BONUS %9d", row.magicBonusCount[board]);
  drawLine(x, 216, "   CRAB %9d", row.crabMedalCount[board]);
}

int menu_ranking_detail::run() {
  enter_scene("menu_ranking_detail");
  for (int frame = 0; frame < kMaxFrames && !done; ++frame) {
    update(plat::rawInput());
    // A frame whose update ends the scene is not drawn.
    if (done) break;
    draw();
    frameEnd();
  }
  return 0;
}

void showRankingDetail(int row, const RankTable& table, int board) {
  menu_ranking_detail scene;
  scene.set_up(row, table, board);
  scene.run();
}
