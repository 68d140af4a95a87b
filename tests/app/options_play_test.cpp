// The option screens played from the title as a player does: the real game,
// headless, from scripted input, with restarts in the same game folder. The
// pictures go to <build>/shots/options/ for a reviewer to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "assets/catalogue.h"
#include "records/key_config.h"
#include "records/owned_items.h"
#include "records/save_data.h"
#include "records/window_mode.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;
using harness::GameFolder;
using harness::runGame;
using harness::traceOf;

constexpr int kDown = 1, kLeft = 2, kRight = 4, kUp = 8, kOk = 16, kCancel = 32, kShotButton = 16, kButtonSeven = 1024;

// Rows of the title: Start, Shop, Replay, Config, Game data, Ranking, Manual, Quit.
constexpr int kTitleConfig = 3, kTitleGameData = 4, kTitleManual = 6;
// The title is up 90 frames after the start once every save file exists.
constexpr int kTitleReady = harness::kPlayedTitleReady;

using Script = harness::TapScript;

fs::path shotFolder() {
  // The game runs from <build>/game/, so the build folder is two levels up.
  const fs::path folder = fs::path(VELKARO_GAME_BIN).parent_path().parent_path() / "shots" / "options";
  fs::create_directories(folder);
  return folder;
}

// "--shot FRAME:FILE" for a picture of the options folder.
std::vector<std::string> shot(int frame, const std::string& name) {
  const fs::path file = shotFolder() / (name + ".bmp");
  fs::remove(file);
  return {"--shot", std::to_string(frame) + ":" + file.string()};
}

bool shotTaken(const std::string& name) { return fs::exists(shotFolder() / (name + ".bmp")); }

std::vector<std::string> args(int frames, std::vector<std::vector<std::string>> extras = {}) {
  std::vector<std::string> out{"--frames", std::to_string(frames)};
  for (const auto& extra : extras) out.insert(out.end(), extra.begin(), extra.end());
  return out;
}

std::vector<uint8_t> readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

SaveData savedData(const GameFolder& g) {
  SaveData d;
  EXPECT_TRUE(decodeSaveData(readBytes(g.save() / "config_v111.dat"), d)) << "config_v111.dat unreadable";
  return d;
}

using harness::PlayedFolder;

// The scene names of the trace lines from frame `from` on, in order; the last
// line, "exit FRAME", as "exit".
std::vector<std::string> scenesFrom(const harness::RunResult& r, int from) {
  std::vector<std::string> out;
  for (const std::string& line : r.trace) {
    std::istringstream in(line);
    std::string first, second;
    if (!(in >> first >> second)) continue;
    const bool exit = first == "exit";
    if (std::stoi(exit ? second : first) >= from) out.push_back(exit ? first : second);
  }
  return out;
}

// The music files started from `from` on, in order.
std::vector<std::string> musicFrom(const harness::RunResult& r, int from) {
  std::vector<std::string> out;
  for (const std::string& line : traceOf(r, "music")) {
    std::istringstream in(line);
    int frame = 0;
    std::string word, file;
    if (in >> frame >> word >> file && frame >= from) out.push_back(file);
  }
  return out;
}

int firstFrameOf(const harness::RunResult& r, const std::string& scene) {
  const auto lines = traceOf(r, scene);
  return lines.empty() ? -1 : std::stoi(lines[0]);
}

// Runs the game on a script that starts on the title at kTitleReady.
harness::RunResult play(const GameFolder& g, const std::vector<std::string>& arguments, const Script& script) {
  auto r = runGame(g, arguments, script.text());
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;
  const int title = firstFrameOf(r, "menuTitle");
  EXPECT_TRUE(title >= 0 && title < kTitleReady) << "the title came at frame " << title << ", too late for the script";
  return r;
}

TEST(OptionsPlay, ConfigurationChangesSurviveARestartAndDefaultsRestoreThem) {
  SaveData start = PlayedFolder::storyOffSaveData();
  start.playCount[1] = 6;
  start.playFrames = 7200;
  start.unlockFlags[3] = 1;
  PlayedFolder g("options-config", start);

  // Music volume 224 -> 176, window size x1 -> x1.5, then cancel leaves.
  Script first;
  first.choose(kTitleConfig).tap(kDown, 2).tap(kLeft, 3).tap(kDown, 2).tap(kRight);
  const int changed = first.now() + 10;
  first.wait(20).tap(kCancel);
  auto r = play(g, args(first.now() + 10, {shot(changed, "config_music_volume_and_window_size_changed")}), first);
  EXPECT_EQ(traceOf(r, "menu_config").size(), 1u);
  EXPECT_EQ(scenesFrom(r, first.now() - 4), std::vector<std::string>{"exit"}) << "back on the title";
  SaveData d = savedData(g);
  EXPECT_EQ(d.bgmVolumeSetting, 176);
  EXPECT_EQ(d.windowSizeSetting, 4);
  EXPECT_EQ(d.seVolumeSetting, 224);
  EXPECT_TRUE(shotTaken("config_music_volume_and_window_size_changed"));

  // A restart shows them; one more step right builds on the stored 176.
  Script second;
  second.choose(kTitleConfig);
  const int shown = second.now() + 10;
  second.wait(20).tap(kDown, 2).tap(kRight).tap(kCancel);
  r = play(g, args(second.now() + 10, {shot(shown, "config_after_restart")}), second);
  d = savedData(g);
  EXPECT_EQ(d.bgmVolumeSetting, 192);
  EXPECT_EQ(d.windowSizeSetting, 4);

  // "ｺﾝﾌｨｸﾞｼｮｷｾｯﾃｲ" (two rows up from the top, wrapping) restores the
  // defaults and keeps the play records.
  Script third;
  third.choose(kTitleConfig).tap(kUp, 2).tap(kOk);
  const int reset = third.now() + 10;
  third.wait(20).tap(kCancel);
  r = play(g, args(third.now() + 10, {shot(reset, "config_defaults_restored")}), third);
  d = savedData(g);
  EXPECT_EQ(d.bgmVolumeSetting, 224);
  EXPECT_EQ(d.windowSizeSetting, 3);
  EXPECT_EQ(d.storyEnabled, 1);
  EXPECT_EQ(d.playCount[1], 6);
  EXPECT_EQ(d.playFrames, 7200);
  EXPECT_EQ(d.unlockFlags[3], 1);
}

TEST(OptionsPlay, LockedRowAppearsOnceItsFlagIsSet) {
  PlayedFolder g("options-locked");
  // Debug mode: key 5 flips the flag of "ﾃｷﾉﾄｸﾃﾝ"; the row is listed the next
  // time the menu opens, as the fifth row, where Down x4 and Right turn it on.
  Script s;
  s.choose(kTitleConfig).wait(4).keys("5").tap(kCancel);
  s.wait(8).tap(kOk);  // the title's cursor is still on Config
  const int listed = s.now() + 10;
  s.wait(20).tap(kDown, 4).tap(kRight).tap(kCancel);
  const auto r = play(g, args(s.now() + 10, {{"--debug"}, shot(listed, "config_unlocked_row_listed")}), s);
  EXPECT_EQ(traceOf(r, "menu_config").size(), 2u);
  const SaveData d = savedData(g);
  EXPECT_EQ(d.unlockFlags[5], 1);
  EXPECT_EQ(d.enemyScoreSetting, 1) << "the new row was under the cursor";
  EXPECT_EQ(d.windowSizeSetting, 3) << "not the window size, the fifth row without it";
}

TEST(OptionsPlay, ShotMovedToAnotherButtonFiresWithItInStageOneAndHoldsAfterARestart) {
  PlayedFolder g("options-keys");
  // Config, "ｷｰｺﾝﾌｨｸﾞ" (sixth row), Down to "Shot [OK]", press button 7.
  Script s;
  s.choose(kTitleConfig).choose(5).wait(4).tap(kDown).tap(kButtonSeven);
  const int assigned = s.now() + 6;
  // Up to "Back", any button leaves; cancel (still X) leaves the config.
  s.wait(12).tap(kUp).tap(kButtonSeven).tap(kCancel).tap(kUp, kTitleConfig);
  // The old OK button does nothing on the title now; button 7 starts a game.
  const int oldOk = s.now();
  s.wait(8).tap(kOk).wait(20);
  const int newOk = s.now();
  s.tap(kButtonSeven).wait(8).tap(kButtonSeven).wait(8).tap(kButtonSeven);
  // In stage 1: the old button held, nothing, then the new one held.
  const int stage = s.now();
  s.wait(60);
  s.hold(kShotButton, 60);
  const int oldPicture = s.now() - 4;
  s.wait(20);
  const int altEnter = s.now();
  s.keys("LALT RETURN").wait(20);
  s.hold(kButtonSeven, 60);
  const int newPicture = s.now() - 4;
  s.keys("R");
  const auto r = play(g,
                      args(s.now() + 20, {{"--input-log", "save\\input.log"},
                                          shot(assigned, "key_config_shot_on_button_7"),
                                          shot(oldPicture, "stage1_old_shot_button_fires_nothing"),
                                          shot(newPicture, "stage1_button_7_fires")}),
                      s);
  EXPECT_EQ(traceOf(r, "menu_key_config").size(), 1u);

  const std::vector<uint8_t> keys = readBytes(g.save() / "key.dat");
  ASSERT_EQ(keys.size(), 32u);
  int32_t slots[kKeySlots];
  ASSERT_TRUE(decodeKeyConfig(keys, slots));
  EXPECT_EQ(slots[0], kButtonSeven);
  EXPECT_EQ(slots[1], kCancel);

  const int mode = firstFrameOf(r, "select_game_mode");
  EXPECT_GE(mode, newOk) << "the old OK button started a game at " << mode << " (pressed at " << oldOk << ")";
  EXPECT_LT(mode, newOk + 4);
  const int stageStart = firstFrameOf(r, "stage");
  ASSERT_GE(stageStart, stage - 8);
  EXPECT_LE(stageStart, stage) << "the stage began after the script's stage part";
  EXPECT_TRUE(traceOf(r, "menu_pause").empty()) << "Alt+Enter is no pause";
  EXPECT_EQ(decodeWindowMode(readBytes(g.save() / "window_mode.dat")), true) << "Alt+Enter at " << altEnter;

  // The input log holds the player's word of every frame: the shot bit in
  // one run of frames while button 7 was held (60 frames), none while the
  // old button was held just as long.
  const std::vector<uint8_t> log = readBytes(g.save() / "input.log");
  ASSERT_GT(log.size(), 150u);
  std::vector<size_t> shotFrames;
  for (size_t i = 0; i < log.size(); ++i)
    if (log[i] & 16) shotFrames.push_back(i);
  EXPECT_GE(shotFrames.size(), 55u);
  EXPECT_LE(shotFrames.size(), 61u);
  ASSERT_FALSE(shotFrames.empty());
  EXPECT_EQ(shotFrames.back() - shotFrames.front() + 1, shotFrames.size()) << "shots in two runs of frames";
  for (const char* name :
       {"key_config_shot_on_button_7", "stage1_old_shot_button_fires_nothing", "stage1_button_7_fires"})
    EXPECT_TRUE(shotTaken(name)) << name;

  // After a restart the title takes button 7 and not Z; Alt+Enter again
  // switches back from the full screen it started in.
  Script again;
  again.tap(kOk).wait(20);
  const int press = again.now();
  again.tap(kButtonSeven).keys("RALT RETURN");
  const auto r2 = play(g, args(again.now() + 10), again);
  const int mode2 = firstFrameOf(r2, "select_game_mode");
  EXPECT_GE(mode2, press);
  EXPECT_LT(mode2, press + 4);
  EXPECT_EQ(decodeWindowMode(readBytes(g.save() / "window_mode.dat")), false);
}

TEST(OptionsPlay, KeyFileOfZerosOrOnesGivesTheDefaultButtons) {
  PlayedFolder g("options-keyfile");
  for (uint8_t fill : {0x00, 0xFF}) {
    writeBytes(g.save() / "key.dat", std::vector<uint8_t>(kKeyConfigBytes, fill));
    // Nothing pressed for 200 frames: the title waits; then Z decides.
    Script s(300);
    s.tap(kOk);
    const auto r = play(g, args(s.now() + 10), s);
    EXPECT_EQ(traceOf(r, "menuTitle").size(), 1u) << int(fill);
    const int mode = firstFrameOf(r, "select_game_mode");
    EXPECT_GE(mode, 300) << "the title did not wait, file of " << int(fill);
    EXPECT_LT(mode, 304) << int(fill);
  }
}

TEST(OptionsPlay, GameDataSoundTestPlaysEachTrackAndShowsTheExtras) {
  SaveData data = PlayedFolder::storyOffSaveData();
  for (int flag : {9, 11, 12}) data.unlockFlags[flag] = 1;
  data.playCount[0] = 12;
  data.playCount[1] = 30;
  data.playHours = 3;
  data.playFrames = 25 * 3600 + 7 * 60;
  PlayedFolder g("options-sound", data);
  Script s;
  s.choose(kTitleGameData);
  const int gameData = s.now() + 6;
  s.wait(10).tap(kOk);  // "ｼｰｸﾚｯﾄ"
  const int secret = s.now() + 6;
  s.wait(10).tap(kOk).choose(1);  // "CGｶｲﾄｳﾊﾟｽﾜｰﾄﾞ"
  const int password = s.now() + 6;
  s.wait(10).tap(kOk).tap(kDown).tap(kOk);  // "ｻｳﾝﾄﾞﾓｰﾄﾞ"
  const int soundTest = s.now();
  for (int row = 0; row < 16; ++row) s.tap(kOk).wait(4).tap(kDown);
  const int lastRow = s.now() + 6;
  s.wait(10).tap(kOk).tap(kCancel);
  const auto r = play(
      g,
      args(s.now() + 10, {shot(gameData, "game_data_menu"), shot(secret, "game_data_secret"),
                          shot(password, "game_data_password"), shot(lastRow, "sound_test_after_every_track")}),
      s);
  for (const char* scene : {"menu_game_data", "menu_secret", "menu_pass", "menu_sound_mode"})
    EXPECT_EQ(traceOf(r, scene).size(), 1u) << scene;
  std::vector<std::string> tracks;
  for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 16, 17, 18, 19, 20, 21, 22}) tracks.push_back(musicTable[k].file);
  EXPECT_EQ(musicFrom(r, soundTest), tracks);
  EXPECT_EQ(scenesFrom(r, lastRow), std::vector<std::string>{"exit"}) << "back to the title, the last track on";
  for (const char* name : {"game_data_menu", "game_data_secret", "game_data_password", "sound_test_after_every_track"})
    EXPECT_TRUE(shotTaken(name)) << name;
}

TEST(OptionsPlay, GameDataResetClearsTheStatisticsAfterYesOnly) {
  SaveData data = PlayedFolder::storyOffSaveData();
  data.playCount[0] = 12;
  data.playHours = 3;
  data.playFrames = 1000;
  data.unlockFlags[12] = 1;
  data.bgmVolumeSetting = 96;
  PlayedFolder g("options-reset", data);
  ItemSave items;
  items.wallet[0] = 4321;
  items.ownedItems[2] = OwnedItem{kOnSale, 3};
  writeBytes(g.save() / "item.dat", encodeOwnedItems(items));
  // Rows: ｻｳﾝﾄﾞﾓｰﾄﾞ, ｹﾞｰﾑﾃﾞｰﾀﾘｾｯﾄ, ﾓﾄﾞﾙ. The question starts on "No".
  for (bool yes : {false, true}) {
    Script s;
    s.choose(kTitleGameData).tap(kDown).tap(kOk);
    const int question = s.now() + 6;
    s.wait(10);
    if (yes) s.tap(kUp);
    s.tap(kOk);
    const int after = s.now() + 6;
    s.wait(10).tap(kCancel);
    const std::string tag = yes ? "yes" : "no";
    const auto r = play(
        g,
        args(s.now() + 10, {shot(question, "game_data_reset_question_" + tag), shot(after, "game_data_after_" + tag)}),
        s);
    EXPECT_EQ(traceOf(r, "select_ync").size(), 1u) << tag;
    const SaveData d = savedData(g);
    ItemSave owned;
    EXPECT_TRUE(decodeOwnedItems(readBytes(g.save() / "item.dat"), owned).ok) << tag;
    if (yes) {
      EXPECT_EQ(encodeSaveData(d), encodeSaveData(defaultSaveData()));
      EXPECT_EQ(owned.wallet[0], 0);
      EXPECT_EQ(owned.ownedItems[2].level, 0);
    } else {
      EXPECT_EQ(d.playCount[0], 12);
      EXPECT_EQ(d.playHours, 3);
      EXPECT_EQ(d.playFrames, 1000);
      EXPECT_EQ(d.unlockFlags[12], 1);
      EXPECT_EQ(d.bgmVolumeSetting, 96);
      EXPECT_EQ(owned.wallet[0], 4321);
      EXPECT_EQ(owned.ownedItems[2].level, 3);
    }
    EXPECT_TRUE(shotTaken("game_data_after_" + tag));
  }
}

TEST(OptionsPlay, ManualListsItsEntriesFromTheXmlFile) {
  PlayedFolder g("options-manual");
  for (const char* language : {"jp", "en"}) {
    std::ofstream(g.save() / "lang.ini", std::ios::trunc) << language << "\r\n";
    Script s;
    s.choose(kTitleManual);
    const int first = s.now() + 6;
    s.wait(10).tap(kDown, 7);
    const int scrolled = s.now() + 6;
    s.wait(10).tap(kCancel);
    const std::string tag = language;
    const auto r = play(g,
                        args(s.now() + 10, {shot(first, "manual_" + tag + "_first_entry"),
                                            shot(scrolled, "manual_" + tag + "_entry_8")}),
                        s);
    EXPECT_EQ(traceOf(r, "menu_manual").size(), 1u) << language;
    EXPECT_EQ(scenesFrom(r, s.now() - 4), std::vector<std::string>{"exit"}) << language;
    EXPECT_TRUE(shotTaken("manual_" + tag + "_entry_8")) << language;
  }
}

}  // namespace
