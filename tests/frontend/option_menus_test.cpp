// The option menus driven frame by frame in one process: the configuration
// rows and their steps, the key configuration, the game data and the sound
// test. The scripted runs of the whole game are in tests/app/options_play_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/catalogue.h"
#include "assets/language.h"
#include "frontend/debug_code.h"
#include "frontend/menu_config.h"
#include "frontend/menu_game_data.h"
#include "frontend/menu_key_config.h"
#include "frontend/menu_sound_mode.h"
#include "platform/platform.h"
#include "records/key_config.h"
#include "records/owned_items.h"
#include "records/save_data.h"
#include "tests/platform/temp_game_folder.h"
#include "world/game_state.h"

namespace {

constexpr int kDown = 1, kLeft = 2, kRight = 4, kUp = 8, kOk = 16, kCancel = 32, kThird = 64, kFourth = 128,
              kEsc = 4096;

using Ids = std::vector<int32_t>;

// The menus in a game folder holding every music track and the two menu
// sounds as stand-in files (headless, the sounds only have to exist).
class OptionMenus : public platform_test::HeadlessTest {
 protected:
  void SetUp() override {
    for (const MusicEntry& m : musicTable)
      if (m.file) folder.write(std::string("sound/") + m.file, "OggS");
    folder.write("sound/wav_hit.wav", "RIFF");
    folder.write("sound/wav_get1.wav", "RIFF");
    HeadlessTest::SetUp();
    for (int& s : seSounds) s = -1;
    bossMusic = -1;
    currentBgm = -1;
    for (MusicEntry& m : musicTable) m.handle = -1;
    loadSharedSounds();
    setDefaultKeyConfig(keyConfig);
    saveData = defaultSaveData();
    languageFolder = "jp";
    debugState.enabled = 0;
    adultEdition = 0;
    testing::internal::CaptureStderr();  // the list files are missing: their message boxes
  }
  void TearDown() override {
    testing::internal::GetCapturedStderr();
    HeadlessTest::TearDown();
  }
  // Presses `bits` for one frame and releases them for the next.
  template <typename Scene>
  static void tap(Scene& scene, int bits) {
    scene.update(bits);
    scene.update(0);
  }
  static void tapKeys(menu_config& scene, int bits, std::vector<int> keys) {
    auto held = [&](int scan) { return std::find(keys.begin(), keys.end(), scan) != keys.end() ? 1 : 0; };
    scene.update(bits, held);
    scene.update(0, [](int) { return 0; });
  }
  // Moves the configuration's cursor to row id.
  static void cursorTo(menu_config& scene, int id) {
    while (scene.cursor_item() != id) tap(scene, kDown);
  }
};

TEST_F(OptionMenus, ConfigurationListsItsRowsByEditionAndUnlockFlags) {
  struct Case {
    int adult;
    std::vector<int> flags;  // unlock flags set to 1
    Ids rows;
  } cases[] = {
      {0, {}, {0, 2, 3, 4, 10, 11, 14, 15}},           {1, {}, {0, 1, 2, 3, 4, 10, 11, 14, 15}},
      {0, {5, 7}, {0, 2, 3, 4, 5, 7, 10, 11, 14, 15}}, {0, {6, 8, 10}, {0, 2, 3, 4, 6, 8, 9, 10, 11, 14, 15}},
      {0, {9, 11, 12}, {0, 2, 3, 4, 10, 11, 14, 15}},  // flags of other screens
  };
  for (const Case& c : cases) {
    adultEdition = c.adult;
    saveData = defaultSaveData();
    for (int flag : c.flags) saveData.unlockFlags[flag] = 1;
    menu_config scene;
    scene.set_up();
    EXPECT_EQ(scene.visible_ids, c.rows) << "adult " << c.adult << ", " << c.flags.size() << " flags";
    EXPECT_EQ(scene.item_count, static_cast<int>(c.rows.size()));
  }
  // Only a flag of exactly 1 unlocks.
  saveData = defaultSaveData();
  saveData.unlockFlags[5] = 2;
  EXPECT_FALSE(menu_config::listed(menu_config::kEnemyScore));
}

TEST_F(OptionMenus, EveryValueRowWrapsAtBothEnds) {
  struct Case {
    int id;
    int32_t from;
    int direction;
    int32_t to;
  } cases[] = {
      // Toggles: either key.
      {0, 1, 1, 0},
      {0, 0, 1, 1},
      {0, 0, -1, 1},
      {0, 1, -1, 0},
      {4, 1, 1, 0},
      {4, 0, -1, 1},
      {5, 0, 1, 1},
      {5, 1, -1, 0},
      {6, 0, -1, 1},
      {6, 1, 1, 0},
      {8, 0, 1, 1},
      {8, 1, -1, 0},
      {9, 0, -1, 1},
      {9, 1, 1, 0},
      // The adult setting: Right sets, Left clears.
      {1, 0, 1, 1},
      {1, 1, 1, 1},
      {1, 1, -1, 0},
      {1, 0, -1, 0},
      // Volumes in steps of 16 within 0..255.
      {2, 224, 1, 240},
      {2, 240, 1, 0},
      {2, 0, -1, 240},
      {2, 16, -1, 0},
      {3, 240, 1, 0},
      {3, 0, -1, 240},
      {3, 255, 1, 15},
      {3, 7, -1, 247},
      // Screenshot: three values.
      {7, 0, 1, 1},
      {7, 2, 1, 0},
      {7, 0, -1, 2},
      {7, 1, -1, 0},
      // Window size 1..7.
      {10, 3, 1, 4},
      {10, 7, 1, 1},
      {10, 1, -1, 7},
      {10, 6, 1, 7},
      {10, 2, -1, 1},
      {10, 9, 1, 1},
      {10, -4, -1, 7},
  };
  for (const Case& c : cases)
    EXPECT_EQ(menu_config::stepped(c.id, c.from, c.direction), c.to)
        << "row " << c.id << " from " << c.from << " dir " << c.direction;
}

TEST_F(OptionMenus, VolumesAndWindowSizeTakeEffectAtOnce) {
  playMusic(0);
  ASSERT_NE(currentBgm, -1);
  seVolume = bgmVolume = 224;
  menu_config scene;
  scene.set_up();
  scene.update(0);
  cursorTo(scene, menu_config::kBgmVolume);
  tap(scene, kLeft);
  tap(scene, kLeft);
  EXPECT_EQ(saveData.bgmVolumeSetting, 192);
  EXPECT_EQ(bgmVolume, 192);
  EXPECT_EQ(plat::soundVolume(currentBgm), 192) << "the music now playing";
  // The next music starts at the new volume too.
  playMusic(16);
  EXPECT_EQ(plat::soundVolume(currentBgm), 192);

  cursorTo(scene, menu_config::kSeVolume);
  tap(scene, kRight);
  tap(scene, kRight);
  EXPECT_EQ(saveData.seVolumeSetting, 0);
  EXPECT_EQ(seVolume, 0);
  EXPECT_EQ(plat::soundVolume(seSounds[se::kHit]), 0);

  cursorTo(scene, menu_config::kWindowSize);
  tap(scene, kRight);
  EXPECT_EQ(saveData.windowSizeSetting, 4);
  EXPECT_EQ(plat::windowSizeFactor(), 1.5);
  for (int i = 0; i < 4; ++i) tap(scene, kRight);
  EXPECT_EQ(saveData.windowSizeSetting, 1);
  EXPECT_EQ(plat::windowSizeFactor(), 0.5);
  EXPECT_EQ(scene.done, 0);
}

TEST_F(OptionMenus, StoredWindowSizeZeroBecomesThree) {
  saveData.windowSizeSetting = 0;
  menu_config scene;
  scene.set_up();
  EXPECT_EQ(saveData.windowSizeSetting, 3);
}

TEST_F(OptionMenus, DefaultSettingsKeepPlayRecordsAndApplyAtOnce) {
  saveData.seVolumeSetting = 32;
  saveData.bgmVolumeSetting = 48;
  saveData.windowSizeSetting = 7;
  saveData.storyEnabled = 0;
  saveData.effectSetting = 0;
  saveData.screenshotSetting = 2;
  saveData.reserved[3] = 99;
  saveData.playFrames = 1234;
  saveData.playHours = 5;
  saveData.playCount[2] = 17;
  saveData.unlockFlags[7] = 1;
  menu_config scene;
  scene.set_up();
  scene.update(0);
  cursorTo(scene, menu_config::kDefaults);
  tap(scene, kOk);
  EXPECT_EQ(scene.done, 0);
  EXPECT_EQ(saveData.seVolumeSetting, 224);
  EXPECT_EQ(saveData.bgmVolumeSetting, 224);
  EXPECT_EQ(saveData.windowSizeSetting, 3);
  EXPECT_EQ(saveData.storyEnabled, 1);
  EXPECT_EQ(saveData.effectSetting, 1);
  EXPECT_EQ(saveData.screenshotSetting, 0);
  EXPECT_EQ(saveData.reserved[3], 0);
  EXPECT_EQ(saveData.playFrames, 1234);
  EXPECT_EQ(saveData.playHours, 5);
  EXPECT_EQ(saveData.playCount[2], 17);
  EXPECT_EQ(saveData.unlockFlags[7], 1);
  EXPECT_EQ(seVolume, 224);
  EXPECT_EQ(bgmVolume, 224);
  EXPECT_EQ(plat::windowSizeFactor(), 1.0);
}

TEST_F(OptionMenus, ConfigurationEndsByBackOrCancelOnly) {
  for (int bits : {kCancel, kOk}) {
    menu_config scene;
    scene.set_up();
    scene.update(0);
    tap(scene, kOk | kThird);  // two buttons: neither decide nor cancel
    tap(scene, kThird);
    EXPECT_EQ(scene.done, 0);
    if (bits == kOk) {
      tap(scene, kOk);  // decide on a value row does nothing
      EXPECT_EQ(scene.done, 0);
      cursorTo(scene, menu_config::kBack);
    }
    tap(scene, bits);
    EXPECT_EQ(scene.done, 1) << bits;
  }
}

TEST_F(OptionMenus, DebugKeysFlipUnlockFlagsOnlyInDebugMode) {
  auto pressDigitFive = [](menu_config& scene) { tapKeys(scene, 0, {plat::key::digit(5), plat::key::kQ}); };
  {
    menu_config scene;
    scene.set_up();
    pressDigitFive(scene);
    EXPECT_EQ(saveData.unlockFlags[5], 0);
    EXPECT_EQ(saveData.unlockFlags[10], 0);
  }
  debugState.enabled = 1;
  menu_config scene;
  scene.set_up();
  pressDigitFive(scene);
  EXPECT_EQ(saveData.unlockFlags[5], 1);
  EXPECT_EQ(saveData.unlockFlags[10], 1);
  // The keys rest for ten frames after a flip.
  for (int frame = 0; frame < 4; ++frame) pressDigitFive(scene);  // eight frames
  EXPECT_EQ(saveData.unlockFlags[5], 1);
  pressDigitFive(scene);
  EXPECT_EQ(saveData.unlockFlags[5], 0);
  // Every key of the table.
  saveData = defaultSaveData();
  auto rest = [&] {
    for (int frame = 0; frame < 6; ++frame) tapKeys(scene, 0, {});
  };
  rest();
  for (int digit = 0; digit <= 9; ++digit) {
    tapKeys(scene, 0, {plat::key::digit(digit)});
    rest();
  }
  tapKeys(scene, 0, {plat::key::kQ, plat::key::kW, plat::key::kE});  // all flip in one frame
  for (int flag = 0; flag <= 12; ++flag) EXPECT_EQ(saveData.unlockFlags[flag], 1) << flag;
  EXPECT_EQ(saveData.unlockFlags[13], 0);
}

TEST_F(OptionMenus, HiddenSequenceTogglesTheDebugMode) {
  constexpr auto kSequence = config_code::sequence();
  struct Case {
    int gap;        // frames between the letters
    bool downHeld;  // with the letters
    bool order;     // in order
    int debug;
  } cases[] = {
      {1, true, true, 1},  {19, true, true, 1},  // the last letter 57 frames after the first
      {21, true, true, 0},                       // too slow
      {1, false, true, 0}, {1, true, false, 0},
  };
  for (const Case& c : cases) {
    debugState.enabled = 0;
    menu_config scene;
    scene.set_up();
    std::vector<int> letters(kSequence.begin(), kSequence.end());
    if (!c.order) std::swap(letters[1], letters[2]);
    for (int letter : letters) {
      scene.update(c.downHeld ? kDown : 0, [&](int scan) { return scan == letter ? 1 : 0; });
      for (int frame = 1; frame < c.gap; ++frame) scene.update(0, [](int) { return 0; });
    }
    EXPECT_EQ(debugState.enabled, c.debug) << "gap " << c.gap << " down " << c.downHeld << " order " << c.order;
  }
}

TEST_F(OptionMenus, KeyConfigAssignsOneButtonPerPress) {
  menu_key_config scene;
  scene.set_up();
  scene.update(0);
  // Down and a button in one frame: the button goes to the row moved to.
  scene.update(kDown | kFourth);
  EXPECT_EQ(scene.cursor, menu_key_config::kFirstAction);
  EXPECT_EQ(keyConfig[0], kFourth);
  // Held: no repeat, even after moving.
  scene.update(kFourth | kDown);
  EXPECT_EQ(scene.cursor, 1);
  scene.update(0);
  // Two buttons together assign nothing.
  tap(scene, kOk | kThird);
  EXPECT_EQ(keyConfig[0], kFourth);
  // The cancel button is assigned like any other: there is no cancel.
  tap(scene, kCancel);
  EXPECT_EQ(scene.done, 0);
  EXPECT_EQ(keyConfig[0], kCancel);
  EXPECT_EQ(keyConfig[1], kCancel) << "both actions on one button";
  // Rows 1..6 are slots 0..5.
  tap(scene, kDown);
  tap(scene, kDown);
  tap(scene, 1024);
  EXPECT_EQ(keyConfig[2], 1024);
  for (int i = 0; i < 4; ++i) tap(scene, kDown);
  EXPECT_EQ(scene.cursor, menu_key_config::kDefault);
  keyConfig[6] = 16;
  keyConfig[7] = 16;
  tap(scene, 2048);
  for (int k = 0; k < kKeySlots; ++k) EXPECT_EQ(keyConfig[k], defaultKeyMask(k)) << k;
  tap(scene, kDown);  // wraps to Back
  EXPECT_EQ(scene.cursor, menu_key_config::kBack);
  tap(scene, kUp);
  EXPECT_EQ(scene.cursor, menu_key_config::kDefault);
  tap(scene, kDown);
  tap(scene, kThird);
  EXPECT_EQ(scene.done, 1);
  EXPECT_EQ(scene.result, 0);
}

// Esc leaves the screen from an action's row with its button as it was, even
// pressed with a button, however the buttons have been set.
TEST_F(OptionMenus, KeyConfigEscLeavesAndAssignsNothing) {
  keyConfig[0] = kCancel;  // OK and cancel on one button
  keyConfig[1] = kCancel;
  for (int bits : {kEsc, kOk | kEsc}) {
    menu_key_config scene;
    scene.set_up();
    scene.update(0);
    tap(scene, kDown);
    tap(scene, bits);
    EXPECT_EQ(scene.done, 1) << bits;
    EXPECT_EQ(scene.result, 0) << bits;
    EXPECT_EQ(keyConfig[0], kCancel) << bits;
  }
}

TEST_F(OptionMenus, KeyConfigShowsButtonNumbers) {
  struct Case {
    int mask, number;
  } cases[] = {{16, 1}, {32, 2}, {2048, 8}, {0, 0}, {15, 0}, {48, 2}, {4096, 9}, {-1, 0}};
  for (const Case& c : cases) EXPECT_EQ(menu_key_config::button_number(c.mask), c.number) << c.mask;
}

TEST_F(OptionMenus, GameDataListsItsExtrasByUnlockFlags) {
  struct Case {
    std::vector<int> flags;
    Ids rows;
  } cases[] = {
      {{}, {3, 4}},
      {{9}, {0, 3, 4}},
      {{11, 12}, {1, 2, 3, 4}},
      {{9, 11, 12}, {0, 1, 2, 3, 4}},
      {{5, 6, 7, 8, 10}, {3, 4}},
  };
  for (const Case& c : cases) {
    saveData = defaultSaveData();
    for (int flag : c.flags) saveData.unlockFlags[flag] = 1;
    saveData.playCount[0] = 3;
    saveData.playCount[5] = 4;
    saveData.playCount[6] = 100;  // characters 6 and 7 are not counted
    menu_game_data scene;
    scene.set_up();
    EXPECT_EQ(scene.visible_ids, c.rows);
    EXPECT_EQ(scene.total_plays, 7);
  }
}

TEST_F(OptionMenus, GameDataResetClearsRecordsAndOwnedItems) {
  saveData.playFrames = 100;
  saveData.playHours = 2;
  saveData.playCount[1] = 9;
  saveData.unlockFlags[12] = 1;
  saveData.bgmVolumeSetting = 16;
  money = 5000;
  ownedItems[3] = OwnedItem{kSoldOut, 2};
  menu_game_data::reset_game_data();
  const SaveData defaults = defaultSaveData();
  EXPECT_EQ(encodeSaveData(saveData), encodeSaveData(defaults));
  EXPECT_EQ(bgmVolume, 224);
  EXPECT_EQ(money, 0);
  EXPECT_EQ(ownedItems[3].level, 0);
  // The owned-item file now holds the cleared table.
  const std::string file = folder.read("save/item.dat");
  const std::vector<uint8_t> cleared = encodeOwnedItems(ItemSave{});
  EXPECT_EQ(file, std::string(cleared.begin(), cleared.end()));
}

TEST_F(OptionMenus, SoundTestPlaysEachRowsTrack) {
  const std::vector<int> tracks{0, 1, 2, 3, 4, 5, 6, 7, 8, 16, 17, 18, 19, 20, 21, 22};
  menu_sound_mode scene;
  scene.set_up();
  scene.update(0);
  for (int row = 0; row < menu_sound_mode::kBackRow; ++row) {
    EXPECT_EQ(menu_sound_mode::track_of_row(row), tracks[row]);
    tap(scene, kOk);
    ASSERT_NE(currentBgm, -1) << row;
    EXPECT_EQ(currentBgm, musicTable[tracks[row]].handle) << row;
    EXPECT_EQ(plat::isSoundPlaying(currentBgm), 1) << row;
    tap(scene, kDown);
  }
  const int last = currentBgm;
  EXPECT_EQ(scene.done, 0);
  tap(scene, kOk);
  EXPECT_EQ(scene.done, 1);
  EXPECT_EQ(scene.result, 2);
  EXPECT_EQ(currentBgm, last) << "the last track keeps playing";
  EXPECT_EQ(plat::isSoundPlaying(last), 1);

  menu_sound_mode cancelled;
  cancelled.set_up();
  cancelled.update(0);
  tap(cancelled, kUp);
  EXPECT_EQ(cancelled.cursor, menu_sound_mode::kBackRow);
  tap(cancelled, kCancel);
  EXPECT_EQ(cancelled.done, 1);
  EXPECT_EQ(cancelled.result, 0);
}

}  // namespace
