/*
 * Provides the shared replay-list screen behind the load and save screens, and the helpers it
 * draws with. run reads the slot summaries through set_up and shows each notice they carry. It
 * then lets the subclass's update and draw run the list, and finally shows closing_notice, which
 * update may have set. Row 0 is the way out; rows 1..8 show slots.slots[row - 1], each as two
 * small-font lines, or as one word for an empty slot.
 */
#include "frontend/menu_replay.h"

#include <cstdio>
#include <iterator>

#include "assets/bitmap_font.h"
#include "assets/catalogue.h"
#include "assets/fixed_labels.h"
#include "frontend/scene_loop.h"
#include "platform/frame_end.h"
#include "platform/platform.h"

namespace {

constexpr int kListX = 146, kFirstRowY = 160, kRowHeight = 32, kHeadingY = 64;
constexpr int kSecondColumn = 192;  // the character and mode names
constexpr int kCursorOffset = 28;
constexpr int kChosenAlpha = 255, kOtherAlpha = 64;

// Character 6 flies the first character's ship.
constexpr const char* kCharacterNames[] = {"NOKUNDHI", "TUKUYU  ", "KOROSUKE", "MALIDH I",
                                           "RIGRIG  ", "MAHINA  ", "NOKUNDHI"};
constexpr const char* kModeNames[] = {"EASY  ", "NORMAL", "HARD  ", "STAGE1", "STAGE2",
                                      "STAGE3", "STAGE4", "STAGE5", "STAGE6"};

// N is taken from the array itself, so the accepted range always matches the number of names.
template <size_t N>
const char* nameOf(const char* const (&names)[N], int32_t value, const char* unknown) {
  // Negative values and values past the end give the unknown text.
  return value >= 0 && value < static_cast<int32_t>(N) ? names[value] : unknown;
}

}  // namespace

void showReplayNotice(const ReplayNotice& notice) {
  for (int frame = 0; frame < notice.frames; ++frame) {
    // Every line is redrawn on each frame; a notice of zero frames draws nothing.
    for (size_t k = 0; k < notice.lines.size(); ++k)
      drawText(font::kMedium, 16, 16 + 16 * static_cast<int>(k), fixedLabel(notice.lines[k]).c_str());
    frameEnd();
  }
}

ReplaySlotLines replaySlotLines(const ReplaySummary& s) {
  // An empty slot fills only the first field.
  if (s.empty) return {"EMPTY", "", "", ""};
  char score[32], date[48];
  std::snprintf(score, sizeof score, "SCORE %10d ", s.score);
  std::snprintf(date, sizeof date, "DATE %04d/%02d/%02d", s.year, s.month, s.day);
  return {score, nameOf(kCharacterNames, s.character, "????????"), date, nameOf(kModeNames, s.gameMode, "??????")};
}

menu_replay::menu_replay(const char* scene, const char* leave)
    : scene_name(scene), leave_label(leave), record(std::make_unique<ReplayRecord>()) {}

menu_replay::~menu_replay() = default;

int menu_replay::run() {
  enter_scene(scene_name);
  set_up();
  // Each notice blocks for its own frames before the list appears.
  for (const ReplayNotice& notice : slots.notices) showReplayNotice(notice);
  runSceneFrames(*this);
  showReplayNotice(closing_notice);
  return result;
}

void menu_replay::set_up() {
  reset_scene();
  list_x = kListX;
  list_y = kFirstRowY;
  row_pitch = kRowHeight;
  make_items(kItems);
  items[0].label = leave_label;
  visible_ids.clear();
  for (int id = 0; id < kItems; ++id) visible_ids.push_back(id);
  item_count = kItems;
  // The slots are read again on every set_up.
  slots = buildReplaySummaries();
}

void menu_replay::draw_list(const char* heading) const {
  plat::setBlendMode(plat::kBlendAlpha, 255);
  drawCentred(menuImages[4], 320, 240);
  drawText(font::kLarge, list_x, kHeadingY, heading);
  for (int row = 0; row < item_count; ++row) {
    const int y = list_y + row_pitch * row;
    // The row under the cursor is drawn at full alpha; all other rows are drawn at 64.
    const int alpha = row == cursor ? kChosenAlpha : kOtherAlpha;
    if (row == 0) {
      drawTextFaded(font::kMedium, list_x, y, items[0].label.c_str(), 255, alpha);
      continue;
    }
    const ReplaySummary& summary = slots.slots[row - 1];
    const ReplaySlotLines lines = replaySlotLines(summary);
    if (summary.empty) {
      // One word between the slot's two lines, beside the cursor.
      drawTextFaded(font::kSmall, list_x, y - 8, lines.score.c_str(), 255, alpha);
      continue;
    }
    drawTextFaded(font::kSmall, list_x, y - 16, lines.score.c_str(), 255, alpha);
    drawTextFaded(font::kSmall, list_x + kSecondColumn, y - 16, lines.characterName.c_str(), 255, alpha);
    drawTextFaded(font::kSmall, list_x, y, lines.date.c_str(), 255, alpha);
    drawTextFaded(font::kSmall, list_x + kSecondColumn, y, lines.modeName.c_str(), 255, alpha);
  }
  // The cursor stands beside the row: beside a slot's two lines, between them.
  plat::setBlendMode(plat::kBlendAlpha, 255);
  // A slot row's lines are drawn at y-16 and y, so the cursor moves up 8; item 0 has its single
  // line at y. With cursor 3 this gives 160 + 96 - 8 = 248.
  const int cursorY = list_y + row_pitch * cursor - (cursor == 0 ? 0 : 8);
  drawText(font::kMedium, list_x - kCursorOffset, cursorY, ">");
}
