#include "assets/catalogue.h"
#include "frontend/game_menu.h"
#include "platform/platform.h"

namespace {
constexpr int kFillAlpha = 192;
constexpr int kBorder = 16;       // thickness of the strips outside the rectangle
constexpr int kCornerOffset = 4;  // corners are centred this far outside each corner

// Pictures of the window parts, in the order they are cut from the sheet.
enum Corner { kTopLeft, kTopRight, kBottomLeft, kBottomRight };
enum Edge { kTop, kBottom, kLeft, kRight };
constexpr int kCornerList = 0, kEdgeList = 1, kFillList = 2;

int windowPart(int list, int index) { return windowImages[list][index]; }
}  // namespace

void draw_window_frame(int x, int y, int w, int h) {
  plat::setBlendMode(plat::kBlendAlpha, kFillAlpha);
  plat::drawStretched(x, y, x + w, y + h, windowPart(kFillList, 0), true);
  plat::setBlendMode(plat::kBlendAlpha, 255);
  plat::drawStretched(x, y - kBorder, x + w, y, windowPart(kEdgeList, kTop), true);
  plat::drawStretched(x, y + h, x + w, y + h + kBorder, windowPart(kEdgeList, kBottom), true);
  plat::drawStretched(x - kBorder, y, x, y + h, windowPart(kEdgeList, kLeft), true);
  plat::drawStretched(x + w, y, x + w + kBorder, y + h, windowPart(kEdgeList, kRight), true);
  drawCentred(windowPart(kCornerList, kTopLeft), x - kCornerOffset, y - kCornerOffset);
  drawCentred(windowPart(kCornerList, kTopRight), x + w + kCornerOffset, y - kCornerOffset);
  drawCentred(windowPart(kCornerList, kBottomLeft), x - kCornerOffset, y + h + kCornerOffset);
  drawCentred(windowPart(kCornerList, kBottomRight), x + w + kCornerOffset, y + h + kCornerOffset);
}
