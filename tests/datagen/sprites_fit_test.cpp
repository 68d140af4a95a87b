// Sprites drawn to the size the game shows them at: every item's opaque
// pixels fit the box it is collected with at the largest scale it is drawn
// at, and the life icons are narrow enough for the HUD's 8-pixel spacing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "assets/tables/cuts.h"
#include "assets/tables/ui_cuts.h"
#include "tests/datagen/sprites_bmp.h"

namespace {

using datagen_test::hostPath;
using datagen_test::Image;
using datagen_test::readBmp32;

const std::filesystem::path kGame = VELKARO_GAME_DIR;

// Pixels at least half covered count as the item's body; soft glows beyond
// them fade out below that.
constexpr int kOpaque = 128;

// The opaque pixels' widest reach from the cell's centre, in pixels, across
// both axes (0 for an empty cell).
double reachFromCentre(const Image& img, int x0, int y0, int w, int h) {
  double reach = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (img.alpha(x0 + x, y0 + y) < kOpaque) continue;
      // The pixel's far edge, measured from the centre of the cell.
      const double dx = std::max(std::abs(x - w / 2.0), std::abs(x + 1 - w / 2.0));
      const double dy = std::max(std::abs(y - h / 2.0), std::abs(y + 1 - h / 2.0));
      reach = std::max({reach, dx, dy});
    }
  return reach;
}

// Each item row: the full width of its collection box and the largest scale
// it is drawn at once it has settled. Coins are drawn at 0.875 plus 3/256 per
// point of the graze gauge (up to 256), so at 3.875 with a full gauge; the
// option item and the medal drop at three times their size and shrink to
// their cell's size within a second.
struct ItemRow {
  const char* name;
  int row;
  int boxWidth;
  double scale;
};
constexpr ItemRow kItemRows[] = {
    {"crystal", 0, 64, 1.0},
    {"coin", 1, 32, 3.875},
    {"option", 2, 64, 1.0},
    {"medal", 3, 64, 1.0},
};
constexpr double kMarginPixels = 4;

TEST(SpritesFit, EveryItemCutFitsItsCollectionBoxAtItsLargestScale) {
  Image img;
  const cuts::Sheet* bonus = nullptr;
  for (const cuts::Sheet& s : cuts::sharedSheets())
    if (s.path == "data\\bonus.bmp") bonus = &s;
  ASSERT_NE(bonus, nullptr);
  ASSERT_TRUE(readBmp32(hostPath(kGame, bonus->path), img));
  for (const ItemRow& item : kItemRows) {
    double widest = 0;  // the last sparkle frames fade below opaque
    for (const cuts::Run& run : bonus->runs) {
      if (run.table != cuts::Table::Item || run.row != item.row) continue;
      for (int k = 0; k < run.count; ++k) {
        SCOPED_TRACE(std::string(item.name) + " frame " + std::to_string(run.col + k));
        const double reach = reachFromCentre(img, run.x + k * run.dx, run.y + k * run.dy, run.w, run.h);
        EXPECT_LE(2 * reach * item.scale, item.boxWidth + kMarginPixels);
        widest = std::max(widest, reach);
      }
    }
    EXPECT_GT(widest, 0) << item.name << " has no opaque picture";
  }
}

// The HUD sets life icons 8 pixels apart: every frame must be at most 8
// pixels wide, and its body no more than 6 so that stacked icons keep a gap.
TEST(SpritesFit, LifeIconsAreNarrowEnoughForTheirSpacing) {
  const uicuts::Sheet& hud = uicuts::sheet(uicuts::Id::Hud);
  Image img;
  ASSERT_TRUE(readBmp32(hostPath(kGame, hud.path), img));
  const uicuts::Run* lives = nullptr;
  for (const uicuts::Run& r : hud.runs)
    if (r.slot == 4) lives = &r;
  ASSERT_NE(lives, nullptr);
  for (int k = 0; k < lives->count; ++k) {
    SCOPED_TRACE("frame " + std::to_string(k));
    const int x0 = lives->x + k * lives->dx, y0 = lives->y + k * lives->dy;
    int left = lives->w, right = -1, bodyLeft = lives->w, bodyRight = -1;
    for (int y = 0; y < lives->h; ++y)
      for (int x = 0; x < lives->w; ++x) {
        const int a = img.alpha(x0 + x, y0 + y);
        if (a > 0) left = std::min(left, x), right = std::max(right, x);
        if (a >= kOpaque) bodyLeft = std::min(bodyLeft, x), bodyRight = std::max(bodyRight, x);
      }
    ASSERT_GE(right, left) << "empty icon";
    EXPECT_LE(right - left + 1, 8);
    EXPECT_LE(bodyRight - bodyLeft + 1, 6);
  }
}

}  // namespace
