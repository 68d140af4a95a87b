/*
 * Drives the menu scenes headless, one frame of button bits per update. It checks how menuKeyOf
 * turns button bits into menu keys, that a scene ignores keys until every key is released, the
 * wrap of each cursor, the results each scene reports, and how list files and unlock flags shape
 * the rows. The scenes read and write shared globals: the save data, the key configuration, the
 * debug state, the run state, difficulty and attractDemo. The fixture resets the ones most tests
 * touch, and single tests set the rest.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "app/scene_flow.h"
#include "assets/fixed_labels.h"
#include "assets/language.h"
#include "frontend/debug_code.h"
#include "frontend/game_menu.h"
#include "frontend/menu_continue.h"
#include "frontend/menu_pause.h"
#include "frontend/menu_stage_select.h"
#include "frontend/menu_title.h"
#include "frontend/select_chara.h"
#include "frontend/select_game_mode.h"
#include "frontend/select_ync.h"
#include "platform/sjis.h"
#include "records/key_config.h"
#include "records/save_data.h"
#include "tests/platform/temp_game_folder.h"
#include "world/game_state.h"
#include "world/run_state.h"

namespace {

// These are button bits. Esc, 4096, lies outside them.
constexpr int kDown = 1, kLeft = 2, kRight = 4, kUp = 8, kOk = 16, kCancel = 32, kThird = 64;

// Decide and cancel count only when the bits are exactly their mask, so OK with a third button
// gives nothing. The axis picks which directions move the cursor, and kBoth maps left and right to
// the side keys.
TEST(MenuKey, DecideAndCancelNeedTheExactButtonMask) {
  struct Case {
    int bits;
    MenuAxis axis;
    MenuKey key;
  } cases[] = {
      {kOk, MenuAxis::kVertical, MenuKey::kDecide},        {kCancel, MenuAxis::kVertical, MenuKey::kCancel},
      {kOk | kThird, MenuAxis::kVertical, MenuKey::kNone}, {kOk | kCancel, MenuAxis::kVertical, MenuKey::kNone},
      {kOk | 4096, MenuAxis::kVertical, MenuKey::kDecide},  // ESC lies outside the button bits
      {kDown, MenuAxis::kVertical, MenuKey::kNext},        {kUp, MenuAxis::kVertical, MenuKey::kPrevious},
      {kRight, MenuAxis::kVertical, MenuKey::kNone},       {kRight, MenuAxis::kHorizontal, MenuKey::kNext},
      {kLeft, MenuAxis::kHorizontal, MenuKey::kPrevious},  {kDown, MenuAxis::kHorizontal, MenuKey::kNone},
      {kRight, MenuAxis::kBoth, MenuKey::kSideNext},       {kLeft, MenuAxis::kBoth, MenuKey::kSidePrevious},
  };
  for (const Case& c : cases)
    EXPECT_EQ(menuKeyOf(c.bits, c.axis, kOk, kCancel), c.key) << c.bits << " axis " << static_cast<int>(c.axis);
}

// Esc goes back where the scene has a way back, whatever the buttons are set
// to; the title and the continue prompt have none, the pause menu Esc alone.
TEST(MenuKey, EscIsACancelWhereTheSceneHasAWayBack) {
  constexpr int kEsc = 4096;
  struct Case {
    int bits;
    MenuBack back;
    MenuKey key;
  } cases[] = {
      {kEsc, MenuBack::kCancelOrEsc, MenuKey::kCancel}, {kEsc, MenuBack::kEsc, MenuKey::kCancel},
      {kEsc, MenuBack::kNone, MenuKey::kNone},          {kCancel, MenuBack::kEsc, MenuKey::kNone},
      {kEsc | kDown, MenuBack::kEsc, MenuKey::kNext},   {kEsc | kThird, MenuBack::kCancelOrEsc, MenuKey::kCancel},
  };
  // A direction beats Esc. Esc with a third button still cancels under kCancelOrEsc, and the
  // cancel button alone gives nothing under kEsc.
  for (const Case& c : cases)
    EXPECT_EQ(menuKeyOf(c.bits, MenuAxis::kVertical, kOk, kCancel, c.back), c.key)
        << c.bits << " back " << static_cast<int>(c.back);
}

// Scenes run headless in a game folder holding only the list files given.
class MenuScene : public platform_test::HeadlessTest {
 protected:
  // The scenes read these globals, so each test starts from the defaults with debug off.
  void SetUp() override {
    HeadlessTest::SetUp();
    setDefaultKeyConfig(keyConfig);
    saveData = defaultSaveData();
    languageFolder = "jp";
    debugState.enabled = 0;
  }
  // The text is converted with plat::sjis before it is written.
  void writeList(const std::string& name, const std::string& utf8) {
    folder.write("lang/jp/" + name, plat::sjis(utf8));
  }
  // Presses `bits` for one frame and releases them for the next.
  template <typename Scene>
  static void tap(Scene& scene, int bits) {
    scene.update(bits);
    scene.update(0);
  }
};

// OK, or Esc still held from the screen it left, does nothing until every key
// was released once: one press of Esc goes back one level, not every level.
TEST_F(MenuScene, AKeyHeldOnEntryDoesNothingUntilReleased) {
  // OK or Esc held through 30 frames is ignored. One frame with nothing held, then the key, is
  // enough to take it.
  constexpr int kEsc = 4096;
  for (int key : {kOk, kEsc}) {
    select_ync scene;
    scene.set_up();
    for (int frame = 0; frame < 30; ++frame) scene.update(key);
    EXPECT_EQ(scene.done, 0) << key;
    scene.update(0);
    scene.update(key);
    EXPECT_EQ(scene.done, 1) << key;
    EXPECT_EQ(scene.result, 1) << key;  // the cursor starts on "No"
  }
}

// The cursor starts on No (result 1) and Up moves it to Yes. Cancel always gives 1, and OK with a
// third button is ignored.
TEST_F(MenuScene, YesNoResults) {
  struct Case {
    std::vector<int> taps;
    int result;
  } cases[] = {
      {{kCancel}, 1},           {{kUp, kOk}, 0}, {{kUp, kCancel}, 1},  // cancel leaves the result as it was
      {{kDown, kOk}, 0},                                               // wraps from "No" to "Yes"
      {{kOk | kThird, kOk}, 1},
  };
  for (const Case& c : cases) {
    select_ync scene;
    scene.set_up();
    scene.update(0);
    for (int bits : c.taps) tap(scene, bits);
    EXPECT_EQ(scene.done, 1);
    EXPECT_EQ(scene.result, c.result);
  }
}

// The first Up moves the cursor to Yes. The next frame still holds Up, so its OK is ignored.
TEST_F(MenuScene, OneActionThenEveryKeyMustBeReleased) {
  select_ync scene;
  scene.set_up();
  scene.update(0);
  scene.update(kUp);
  scene.update(kUp | kOk);  // still held: latched
  EXPECT_EQ(scene.cursor, 0);
  EXPECT_EQ(scene.done, 0);
}

TEST_F(MenuScene, ListFileFillsTheDescriptionsInItemIdOrder) {
  // The comment line and the blank line are skipped, so "hidden" goes to item 6 and "quit" to item
  // 8. Items 9 to 15 stay empty, because "story" lies after EOF.
  writeList(
      "list_title.txt",
      "// "
      "title\r\nstart\r\n\r\nshop\r\nreplay\r\nconfig\r\ndata\r\nrank\r\nhidden\r\nmanual\r\nquit\r\nEOF\r\nstory\r\n");
  menuTitle title;
  title.set_up();
  EXPECT_EQ(title.items.size(), 16u);
  EXPECT_EQ(title.items[0].description, "start");
  EXPECT_EQ(title.items[6].description, "hidden");
  EXPECT_EQ(title.items[8].description, "quit");
  EXPECT_EQ(title.items[9].description, "");
  // The names do not come from the list file.
  EXPECT_EQ(title.items[8].name, plat::sjis("ｵｼﾏｲ"));
}

// The missing file is reported on stderr with its path, its descriptions stay empty, and the scene
// still works. The cursor starts on id 1, so Right then OK gives 2.
TEST_F(MenuScene, MissingListFileIsReportedAndTheSceneGoesOn) {
  testing::internal::CaptureStderr();
  select_game_mode scene;
  scene.set_up();
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_NE(message.find("読み込めません"), std::string::npos) << message;
  EXPECT_NE(message.find("lang\\jp\\list_game_mode.txt"), std::string::npos) << message;
  EXPECT_EQ(scene.items[1].description, "");
  scene.update(0);
  tap(scene, kRight);
  scene.update(kOk);
  EXPECT_EQ(scene.result, 2);
}

// With English chosen the message box's caption is English too.
TEST_F(MenuScene, MissingListFileCaptionFollowsTheLanguage) {
  // Maps the fixed Japanese caption to an English one. Clearing the map afterwards keeps it from
  // reaching later tests.
  setFixedLabels({{plat::sjis(labels::kCannotRead), "Cannot read the file"}});
  testing::internal::CaptureStderr();
  select_game_mode scene;
  scene.set_up();
  const std::string message = testing::internal::GetCapturedStderr();
  setFixedLabels({});
  EXPECT_NE(message.find("Cannot read the file"), std::string::npos) << message;
  EXPECT_EQ(message.find("読み込めません"), std::string::npos) << message;
}

TEST_F(MenuScene, TitleCursorWrapsBothWays) {
  menuTitle title;
  title.set_up();
  // update also takes a scan-code reader, and this one reports every key as up.
  auto none = [](int) { return 0; };
  title.update(0, none);
  // Up from item 0 wraps to item 8, and OK on item 0 gives result 1.
  title.update(kUp, none);
  EXPECT_EQ(title.cursor_item(), 8);  // "ｵｼﾏｲ"
  title.update(0, none);
  title.update(kDown, none);
  EXPECT_EQ(title.cursor_item(), 0);  // "ｽﾀｰﾄ"
  title.update(0, none);
  title.update(kOk, none);
  EXPECT_EQ(title.done, 1);
  EXPECT_EQ(title.result, 1);
}

TEST_F(MenuScene, TitleIdleCountRestartsOnAnyKey) {
  menuTitle title;
  title.set_up();
  auto none = [](int) { return 0; };
  for (int frame = 0; frame < 300; ++frame) title.update(0, none);
  // Any key, even a third button, restarts the count at 1 on the frame it is held.
  title.update(kThird, none);
  EXPECT_EQ(title.idle_frames, 1);
  for (int frame = 0; frame < 479; ++frame) title.update(0, none);
  EXPECT_EQ(title.idle_frames, 480);
  EXPECT_EQ(title.done, 0);
  // Past the limit the title ends with the attract demo, even with no replay
  // in slot 0 (it is told, and the empty run of such a slot plays).
  difficulty = 2;
  attractDemo = 0;
  // On the 481st idle frame the title ends with result 2, sets attractDemo and resets difficulty
  // to 0.
  title.update(0, none);
  EXPECT_EQ(title.done, 1);
  EXPECT_EQ(title.result, 2);
  EXPECT_EQ(attractDemo, 1);
  EXPECT_EQ(difficulty, 0);
}

// Frames of held keys: each inner list is held for one frame.
std::vector<std::vector<int>> oneKeyPerFrame(const std::vector<int>& keys) {
  std::vector<std::vector<int>> frames;
  for (int key : keys) frames.push_back({key});
  return frames;
}

// The sequence counts only with Shift and Ctrl held and with the keys in sequence order. A swap of
// two keys fails.
TEST_F(MenuScene, DebugSequenceTogglesOnlyInOrder) {
  constexpr auto kSequence = debug_code::sequence();
  const std::vector<int> inOrder(kSequence.begin(), kSequence.end());
  std::vector<int> swapped = inOrder;
  std::swap(swapped[1], swapped[2]);
  struct Case {
    std::vector<std::vector<int>> frames;
    bool shiftCtrl;
    int debug;
  } cases[] = {
      {oneKeyPerFrame(inOrder), true, 1},
      {oneKeyPerFrame(swapped), true, 0},
      {oneKeyPerFrame(inOrder), false, 0},
      {{inOrder}, true, 1},  // all held in one frame: the stages pass in sequence order
      {{std::vector<int>(inOrder.rbegin(), inOrder.rend())}, true, 1},
  };
  for (const Case& c : cases) {
    debugState.enabled = 0;
    menuTitle title;
    title.set_up();
    for (const auto& keys : c.frames) {
      // The reader answers each scan code for this frame.
      title.update(0, [&](int scan) {
        if (scan == plat::key::kLeftShift || scan == plat::key::kLeftCtrl) return c.shiftCtrl ? 1 : 0;
        return std::find(keys.begin(), keys.end(), scan) != keys.end() ? 1 : 0;
      });
    }
    EXPECT_EQ(debugState.enabled, c.debug) << c.frames.size() << " frames";
  }
}

// Unlock flag 0 adds mode 3, and the cursor starts on id 1 either way.
TEST_F(MenuScene, ModeListFollowsTheUnlockFlag) {
  for (int flag : {0, 1}) {
    saveData.unlockFlags[0] = flag;
    select_game_mode scene;
    scene.set_up();
    EXPECT_EQ(scene.visible_ids, flag ? (std::vector<int32_t>{0, 1, 2, 3}) : (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(scene.cursor, 1);
  }
}

TEST_F(MenuScene, ModeSelectCancelAndIdleChoices) {
  {
    select_game_mode scene;
    scene.set_up();
    scene.update(0);
    // Cancel ends the scene with result 0.
    scene.update(kCancel);
    EXPECT_EQ(scene.done, 1);
    EXPECT_EQ(scene.result, 0);
  }
  {
    select_game_mode scene;
    scene.set_up();
    scene.update(0);
    tap(scene, kLeft);  // Easy; the count restarts and these two frames count 1 and 2
    // Frames 3 to 600 pass without input, and the 601st ends the scene with the cursor's id.
    for (int frame = 0; frame < 598; ++frame) scene.update(0);
    EXPECT_EQ(scene.done, 0);
    scene.update(0);
    EXPECT_EQ(scene.done, 1);
    EXPECT_EQ(scene.result, 0);
  }
}

// Flag i set to exactly 1 adds character id i+2: flags 0 and 2 give ids 2 and 4.
TEST_F(MenuScene, CharacterListFollowsTheUnlockFlags) {
  struct Case {
    std::vector<int> flags;  // unlock flags 0..3
    std::vector<int32_t> ids;
  } cases[] = {
      {{0, 0, 0, 0}, {0, 1}},
      {{1, 0, 1, 0}, {0, 1, 2, 4}},
      {{1, 1, 1, 1}, {0, 1, 2, 3, 4, 5}},
      {{2, 0, 0, 0}, {0, 1}},  // only exactly 1 unlocks
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 4; ++i) saveData.unlockFlags[i] = c.flags[i];
    select_chara scene;
    scene.set_up();
    EXPECT_EQ(scene.visible_ids, c.ids);
    EXPECT_EQ(scene.item_count, static_cast<int>(c.ids.size()));
  }
}

TEST_F(MenuScene, CharacterSelectChoosesTheIdUnderTheCursor) {
  // Only flag 2 is set, so the list is ids 0, 1 and 4.
  for (int i = 0; i < 4; ++i) saveData.unlockFlags[i] = i == 2 ? 1 : 0;  // lists 0, 1, 4
  select_chara scene;
  scene.set_up();
  scene.update(0);
  tap(scene, kLeft);    // wraps to the last row
  tap(scene, kCancel);  // no cancel here
  EXPECT_EQ(scene.done, 0);
  // The result is the id under the cursor, 4, not its row.
  scene.update(kOk);
  EXPECT_EQ(scene.done, 1);
  EXPECT_EQ(scene.result, 4);
}

// OK on row 0 returns to the game and OK on row 3 returns to the title. Rows 1 and 2 call their
// callbacks and stay open, and cancel does nothing.
TEST_F(MenuScene, PauseEndsOnlyOnItsFirstAndLastRows) {
  writeList("list_pause.txt", "resume\r\nmanual\r\nconfig\r\nquit\r\n");
  struct Case {
    std::vector<int> taps;
    int done, result, cursor, manuals, configs;
  } cases[] = {
      {{kOk}, 1, menu_pause::kBackToGame, 0, 0, 0},
      {{kUp, kOk}, 1, menu_pause::kBackToTitle, 3, 0, 0},  // wraps from the first row to the last
      {{kDown, kOk}, 0, 0, 1, 1, 0},                       // the manual opens and returns to the menu
      {{kDown, kDown, kOk, kOk}, 0, 0, 2, 0, 2},           // the configuration, twice
      {{kCancel}, 0, 0, 0, 0, 0},                          // no cancel
      {{kUp, kDown, kOk}, 1, menu_pause::kBackToGame, 0, 0, 0},
  };
  for (const Case& c : cases) {
    menu_pause scene;
    scene.set_up();
    int manuals = 0, configs = 0;
    // The callbacks only count their calls and return 0.
    scene.open_manual = [&] { return ++manuals, 0; };
    scene.open_config = [&] { return ++configs, 0; };
    EXPECT_EQ(scene.items[3].description, "quit");
    scene.update(0);
    for (int bits : c.taps) tap(scene, bits);
    EXPECT_EQ(scene.done, c.done);
    EXPECT_EQ(scene.result, c.result);
    EXPECT_EQ(scene.cursor, c.cursor);
    // Every tap ends with a release, so the latch is clear at the end of each case.
    EXPECT_EQ(scene.key_latch, 0);
    EXPECT_EQ(manuals, c.manuals);
    EXPECT_EQ(configs, c.configs);
  }
}

// Yes needs continuesLeft above 0, and No gives up. Cancel does nothing, and "No" wraps to "Yes".
TEST_F(MenuScene, ContinueNeedsCreditsForYesAndEndsWithNoOrAfter600Frames) {
  struct Case {
    int credits;
    std::vector<int> taps;
    int done, result;
  } cases[] = {
      {3, {kOk}, 1, menu_continue::kContinue},
      {0, {kOk}, 0, 0},  // no credits: "Yes" does nothing
      {0, {kDown, kOk}, 1, menu_continue::kGiveUp},
      {3, {kDown, kDown, kOk}, 1, menu_continue::kContinue},  // "No" wraps to "Yes"
      {3, {kCancel}, 0, 0},
  };
  for (const Case& c : cases) {
    run.continuesLeft = c.credits;
    menu_continue scene;
    scene.set_up();
    scene.update(0);
    for (int bits : c.taps) tap(scene, bits);
    EXPECT_EQ(scene.done, c.done) << c.credits;
    EXPECT_EQ(scene.result, c.result) << c.credits;
  }
  run.continuesLeft = 3;
  menu_continue scene;
  scene.set_up();
  for (int frame = 0; frame < 600; ++frame) scene.update(kOk);  // held since play: never taken
  EXPECT_EQ(scene.done, 0);
  // The 601st frame gives up even with OK still held.
  scene.update(kOk);
  EXPECT_EQ(scene.done, 1);
  EXPECT_EQ(scene.result, menu_continue::kGiveUp);
}

TEST_F(MenuScene, StageSelectChoosesTheRowUnderTheCursorAfter300Frames) {
  for (int downs : {0, 1, 2}) {
    menu_stage_select scene;
    scene.set_up();
    scene.update(0);
    for (int k = 0; k < downs; ++k) tap(scene, kDown);
    while (scene.idle_frames < 300) scene.update(0);
    EXPECT_EQ(scene.done, 0);
    scene.update(0);
    EXPECT_EQ(scene.done, 1);
    EXPECT_EQ(scene.result, downs % 2 + 1) << downs;  // two rows: the second Down wraps
  }
  menu_stage_select scene;
  scene.set_up();
  scene.update(0);
  tap(scene, kDown);
  // OK chooses the row under the cursor at once.
  scene.update(kOk);
  EXPECT_EQ(scene.result, 2);
}

}  // namespace
