/*
 * Runs the ranking menu and the notices shared by the ranking screens. The menu has five rows and
 * a sixth caption item, whose text is drawn in a window below the list. update moves the cursor
 * through the rows and menu_board through the boards, and decide opens the chosen sub-scene and
 * then calls after_sub_scene. showNotice, whileConnecting and uploadScoresScene draw their own
 * frames outside the scene loop, ending each one with frameEnd.
 */
#include "frontend/menu_ranking.h"

#include "assets/bitmap_font.h"
#include "assets/catalogue.h"
#include "assets/fixed_labels.h"
#include "frontend/scene_loop.h"
#include "frontend/scenes.h"
#include "frontend/sub_scenes.h"
#include "frontend/text.h"
#include "platform/frame_end.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "records/key_config.h"

namespace {

constexpr int kDown = 1, kLeft = 2, kRight = 4, kUp = 8;
constexpr int kItems = 6;  // five rows and the caption
constexpr int kCaptionItem = 5;
constexpr const char* kLabels[kItems] = {"LOCAL RANK", "SCORE RESET", "WORLD RANK", "SCORE UPLOAD", "BACK", "***"};
// Indexed by menu_board, which set_up limits to three boards, so only the first three suffixes
// appear in this menu.
constexpr const char* kBoardSuffixes[] = {"EASY", "NORMAL", "HARD", "ST 1", "ST 2", "ST 3", "ST 4", "ST 5", "ST 6"};
constexpr int kYes = 0;  // the yes/no's answer
constexpr int kResetNoticeFrames = 60;

}  // namespace

bool menu_ranking::ok_pressed() const { return (input_bits & keyConfig[0]) != 0; }

bool menu_ranking::cancel_pressed() const { return (input_bits & keyConfig[1]) != 0 || escPressed(input_bits); }

void menu_ranking::set_up() {
  reset_scene();
  row_pitch = 48;
  // The menu opens on board 1, which is suffixed "NORMAL".
  menu_board = 1;
  menu_board_count = 3;
  // item_count counts only the five rows, so the cursor never reaches the caption item made below.
  item_count = kRowCount;
  list_x = 64;
  list_y = 32;
  ask_score_reset = runScoreResetQuestion;
  make_items(kItems);
  load_item_texts("list_rank_menu.txt");
  for (int id = 0; id < kItems; ++id) items[id].label = kLabels[id];
  visible_ids.clear();
  for (int id = 0; id < kRowCount; ++id) visible_ids.push_back(id);
  use_font(16);
}

void menu_ranking::decide() {
  play_decide_sound();
  switch (cursor) {
    case kLocalRank: showRankingList(0, menu_board); break;
    case kScoreReset: reset_scores(); break;
    case kWorldRank: showRankingList(1, menu_board); break;
    case kScoreUpload: uploadScoresScene(); break;
    case kBack: done = 1; break;
    default: break;
  }
  // The sound is played again after the sub-scene returns.
  play_decide_sound();
  after_sub_scene();
}

void menu_ranking::reset_scores() {
  // Any answer other than kYes returns before anything is cleared.
  if (ask_score_reset() != kYes) return;
  clearRanking();
  // The notice depends only on whether writeRanking succeeded; either way the table in memory
  // stays cleared.
  showNotice(writeRanking() ? labels::kScoresErased : labels::kScoresNotWritten, kResetNoticeFrames);
}

void menu_ranking::update(int bits) {
  animate_labels(64, 255);
  if (latch_open(bits)) {
    // One direction is taken per frame, tested in the order down, up, left, right. Setting
    // key_latch then holds off further moves, but OK and cancel are still tested in this same
    // frame.
    if (bits & (kDown | kUp | kLeft | kRight)) {
      if (bits & kDown) {
        // With item_count 5, down from row 4 wraps to (4+1)%5 = 0, and up from row 0 gives
        // (0+5-1)%5 = 4.
        cursor = (cursor + 1) % item_count;
      } else if (bits & kUp) {
        cursor = (cursor + item_count - 1) % item_count;
      } else if (bits & kLeft) {
        // Left from board 0 gives (0+3-1)%3 = 2, the HARD board.
        menu_board = (menu_board + menu_board_count - 1) % menu_board_count;
      } else {
        menu_board = (menu_board + 1) % menu_board_count;
      }
      play_move_sound();
      key_latch = 1;
    }
    // When both are held, OK wins over cancel.
    if (ok_pressed()) {
      decide();
    } else if (cancel_pressed()) {
      play_decide_sound();
      done = 1;
    }
  }
}

void menu_ranking::draw() const {
  plat::setBlendMode(plat::kBlendAlpha, 255);
  drawCentred(menuImages[4], 320, 240);
  for (int row = 0; row < kRowCount; ++row) {
    std::string label = items[row].label;
    // Only the two rank rows name the board they will open.
    if (row == kLocalRank || row == kWorldRank) label += std::string(" ") + kBoardSuffixes[menu_board];
    drawTextFaded(font::kLarge, list_x, list_y + row * row_pitch, label.c_str(), 255, items[row].brightness);
  }
  plat::setBlendMode(plat::kBlendAlpha, 255);
  // The window is sized from font_size. With font_size 16 it is 32*16+16 = 528 wide and 8*20+8 =
  // 168 tall.
  draw_window_frame(56, 280, 32 * font_size + 16, 8 * (font_size + 4) + 8);
  draw_wrapped_text(64, 288, 31, font_size + 4, clean_text(items[kCaptionItem].description));
  draw_cursor_description(64, font_size + 308, 31, font_size + 4);
}

int menu_ranking::run() {
  enter_scene("menu_ranking");
  set_up();
  runSceneFrames(*this);
  return 0;
}

int runRankingScene() {
  menu_ranking scene;
  return scene.run();
}

// Blocks for `frames` frames, clearing and redrawing the text in each one. Zero or negative frames
// show nothing.
void showNotice(const char* label, int frames) {
  const std::string text = fixedLabel(label);
  for (int frame = 0; frame < frames; ++frame) {
    plat::clearTarget();
    drawText(font::kLarge, 16, 16, text.c_str());
    frameEnd();
  }
}

void showNetNotice(const NetNotice& notice) {
  // A notice with null text shows nothing and takes no frames.
  if (notice.text) showNotice(notice.text, notice.frames);
}

void whileConnecting(const std::function<void()>& networkCall) {
  auto drawConnecting = [] {
    plat::clearTarget();
    drawText(font::kLarge, 16, 16, fixedLabel(kConnectingText).c_str());
  };
  // The notice is drawn once before the call starts, so it is on screen even if the call returns
  // before the hook ever runs.
  drawConnecting();
  frameEnd();
  // The call blocks for up to the network deadline: meanwhile the window
  // keeps answering (its close button gives up the call; the next frame end
  // then ends the game) and the notice is shown again now and then, so that
  // a window uncovered or resized meanwhile still shows it.
  constexpr int kRefreshMs = 100;
  int shownAt = plat::millis();
  // The hook captures shownAt and drawConnecting by reference, so resetHttpWaitHook must remove it
  // before this function returns.
  plat::setHttpWaitHook([&] {
    if (plat::millis() - shownAt >= kRefreshMs) {
      drawConnecting();
      plat::refreshWindow();
      shownAt = plat::millis();
    }
    return !plat::pumpMessages();
  });
  networkCall();
  plat::resetHttpWaitHook();
  // The next scene starts from an empty picture.
  plat::clearTarget();
}

void uploadScoresScene() {
  NetStatus status = NetStatus::ok;
  // status is written inside the call and read only after whileConnecting has returned.
  whileConnecting([&] { status = uploadScores(); });
  showNetNotice(uploadNotice(status));
}
