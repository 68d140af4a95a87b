// The shop, the equipment screen and the in-game menus played through the
// real game from scripted input. Pictures of the screens are kept in
// <build>/shots/menus/ for a reviewer to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "records/owned_items.h"
#include "records/save_data.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;
using harness::frameOf;
using harness::onlyStageEnd;
using harness::StageEnd;
using harness::traceOf;

constexpr int kDown = 1, kLeft = 2, kRight = 4, kUp = 8, kShot = 16;

// Title (start), mode select (Normal) and character select, each a fresh
// press: stage 1 is drawn from frame 801.
const std::string& kToStageOne = harness::kNewGameScript;

// Pictures of the screens are kept in <build>/shots/menus/.
fs::path shotFolder() { return harness::shotFolder("menus"); }
std::vector<std::string> shotArgs(const std::vector<std::pair<int, std::string>>& pictures) {
  return harness::shotArgs("menus", pictures);
}

// The scene names of the trace after the first line of scene `name`, in
// order (the music lines left out); the last line "exit FRAME" gives "exit".
std::vector<std::string> scenesAfter(const harness::RunResult& r, const std::string& name) {
  std::vector<std::string> out;
  bool seen = false;
  for (const std::string& line : r.trace) {
    std::istringstream in(line);
    std::string frame, scene;
    in >> frame >> scene;
    if (frame == "exit") scene = "exit";
    if (seen && scene != "music") out.push_back(scene);
    if (scene == name) seen = true;
  }
  return out;
}

void writeSettings(const harness::GameFolder& g, const SaveData& d) { harness::writeSaveData(g, d); }

void writeItems(const harness::GameFolder& g, const ItemSave& items) {
  const auto bytes = encodeOwnedItems(items);
  std::ofstream(g.save() / "item.dat", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

ItemSave readItems(const harness::GameFolder& g) {
  const std::string bytes = harness::readFile(g.save() / "item.dat");
  ItemSave items;
  EXPECT_TRUE(decodeOwnedItems(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), items).ok);
  return items;
}

// The ship flies right from frame 900. In the paused run ESC opens the pause
// menu on frame 950 (the picture of that frame end is the menu's first),
// the direction is let go, and OK at 1000 chooses "Back to Game": the menu's
// 51 pictures are 950..1000, and from 1001 on the paused run shows what the
// other shows from 950 on, both driven by the same held direction.
TEST(InGameMenus, BackToGameResumesOnTheNextWorldFrameWithNothingMoved) {
  constexpr int kPauseFrames = 51;
  harness::GameFolder straight("pause-straight"), paused("pause-resumed");
  harness::switchStoryOff(straight);
  harness::switchStoryOff(paused);
  const std::string straightInput = kToStageOne + "900 4\n1100 4 R\n1101 0\n";
  const std::string pausedInput = kToStageOne + "900 4\n950 4 ESC\n951 0\n1000 16\n1001 4\n1151 4 R\n1152 0\n";
  const auto a = harness::runGame(
      straight,
      {"--frames", "1110", "--input-log", "save\\input.log", "--shot", "949:" + (straight.root / "949.bmp").string(),
       "--shot", "950:" + (straight.root / "950.bmp").string(), "--shot",
       "1050:" + (straight.root / "1050.bmp").string()},
      straightInput);
  std::vector<std::string> args = shotArgs({{949, "pause_0_before"}, {950, "pause_1_menu"}, {1001, "pause_2_resumed"}});
  args.insert(args.end(), {"--frames", "1161", "--input-log", "save\\input.log", "--shot",
                           "1101:" + (paused.root / "1101.bmp").string()});
  const auto b = harness::runGame(paused, args, pausedInput);
  ASSERT_EQ(traceOf(b, "menu_pause").size(), 1u);
  EXPECT_EQ(frameOf(traceOf(b, "menu_pause")[0]), 950);
  const fs::path shots = shotFolder();
  EXPECT_EQ(harness::readFile(shots / "pause_0_before.bmp"), harness::readFile(straight.root / "949.bmp"));
  EXPECT_NE(harness::readFile(shots / "pause_1_menu.bmp"), harness::readFile(straight.root / "950.bmp"));
  EXPECT_EQ(harness::readFile(shots / "pause_2_resumed.bmp"), harness::readFile(straight.root / "950.bmp"));
  EXPECT_EQ(harness::readFile(paused.root / "1101.bmp"), harness::readFile(straight.root / "1050.bmp"));
  // The same world frames, one by one, and the same end.
  EXPECT_EQ(harness::readFile(paused.save() / "input.log"), harness::readFile(straight.save() / "input.log"));
  StageEnd endA = onlyStageEnd(a), endB = onlyStageEnd(b);
  EXPECT_EQ(endB.frame, endA.frame + kPauseFrames);
  endB.frame = endA.frame;
  EXPECT_EQ(endB, endA);
}

TEST(InGameMenus, BackToTitleEndsTheRunWithoutTheAfterRunScenes) {
  harness::GameFolder g("pause-quit");
  harness::switchStoryOff(g);
  // A direction is held when ESC is pressed. In the menu: Down and OK open
  // the manual, which cancel closes again; Up twice wraps from "Manual" over
  // the first row to "Back to Title Menu", and OK chooses it.
  auto args = shotArgs({{967, "pause_manual"}, {985, "pause_3_back_to_title"}});
  args.insert(args.end(), {"--frames", "1060"});
  const auto r = harness::runGame(g, args,
                                  kToStageOne +
                                      "900 4\n950 4 ESC\n951 0\n960 1\n961 0\n965 16\n966 0\n968 32\n969 0\n"
                                      "975 8\n976 0\n980 8\n981 0\n990 16\n991 0\n");
  EXPECT_EQ(scenesAfter(r, "menu_pause"), (std::vector<std::string>{"menu_manual", "stageEnd", "menuTitle", "exit"}));
  EXPECT_EQ(onlyStageEnd(r).frame, 991);
}

// The ship gives up at 900 while the shot button is held from 850 until
// 1300: the stage ends 120 frames later and the held button never answers
// the prompt.
const std::string kGiveUpHoldingShot = kToStageOne + "850 16\n900 16 G\n901 16\n";

TEST(InGameMenus, ContinuePromptIgnoresAHeldShotAndEndsAfter601IdleFrames) {
  harness::GameFolder g("continue-idle");
  harness::switchStoryOff(g);
  auto args = shotArgs({{1100, "continue_prompt"}});
  args.insert(args.end(), {"--frames", "1700"});
  const auto r = harness::runGame(g, args, kGiveUpHoldingShot + "1300 0\n");
  const auto prompt = traceOf(r, "menu_continue");
  ASSERT_EQ(prompt.size(), 1u);
  ASSERT_EQ(traceOf(r, "gameOver").size(), 1u);
  EXPECT_EQ(frameOf(traceOf(r, "gameOver")[0]), frameOf(prompt[0]) + 601);
}

TEST(InGameMenus, ContinueYesRestartsTheStageAndNoEndsTheRun) {
  harness::GameFolder g("continue-answers");
  harness::switchStoryOff(g);
  // "Yes" at 1120 plays stage 1 again from its start; there the ship gives
  // up at once, and at the second prompt "No" ends the run.
  auto args = shotArgs({{1440, "continue_second_prompt"}});
  args.insert(args.end(), {"--frames", "1500"});
  const auto r = harness::runGame(
      g, args, kGiveUpHoldingShot + "1100 0\n1120 16\n1121 0\n1200 0 G\n1201 0\n1450 1\n1451 0\n1460 16\n1461 0\n");
  const auto stages = traceOf(r, "stage");
  ASSERT_EQ(stages.size(), 2u);
  EXPECT_EQ(stages[1], "1121 stage 1");
  const auto ends = traceOf(r, "stageEnd");
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_NE(ends[1].find(" stageEnd 1 0 0 3"), std::string::npos) << "a fresh run: score 0, three lives";
  EXPECT_EQ(scenesAfter(r, "stage"),
            (std::vector<std::string>{"stageEnd", "continue", "menu_continue", "stage", "stageEnd", "continue",
                                      "menu_continue", "gameOver", "exit"}));
  EXPECT_EQ(frameOf(traceOf(r, "gameOver")[0]), 1461);
}

TEST(InGameMenus, StageSelectLeftAloneChoosesStageOne) {
  harness::GameFolder g("stage-select");
  SaveData d = defaultSaveData();
  d.stageSelectSetting = 1;
  d.storyEnabled = 0;
  writeSettings(g, d);
  auto args = shotArgs({{850, "stage_select"}});
  args.insert(args.end(), {"--frames", "1150"});
  const auto r = harness::runGame(g, args, kToStageOne);
  const auto select = traceOf(r, "menu_stage_select");
  ASSERT_EQ(select.size(), 1u);
  const auto stages = traceOf(r, "stage");
  ASSERT_EQ(stages.size(), 1u);
  EXPECT_EQ(stages[0], std::to_string(frameOf(select[0]) + 301) + " stage 1");
}

TEST(EquipmentFlow, EasyGameEquipsTheChosenLevelsForTheRun) {
  harness::GameFolder g("equip");
  harness::switchStoryOff(g);
  ItemSave items;
  items.ownedItems[0] = {kOnSale, 2};   // two more lives
  items.ownedItems[1] = {kOnSale, 4};   // normal shots +40 %
  items.ownedItems[5] = {kSoldOut, 5};  // speed +50 %
  writeItems(g, items);
  // Easy; on the equipment screen: Left on the first row (0 wraps to the
  // owned 2 lives), Down, Right (one level of the normal shot), then cancel;
  // the character select, stage 1, and R at 1000 shows the lives.
  const std::string input =
      "0 0\n600 16\n610 0\n650 2\n660 0\n700 16\n710 0\n"
      "740 2\n741 0\n750 1\n751 0\n760 4\n761 0\n800 32\n801 0\n"
      "900 16\n901 0\n1000 0 R\n1001 0\n";
  auto args = shotArgs({{770, "equipment"}});
  args.insert(args.end(), {"--frames", "1010"});
  const auto r = harness::runGame(g, args, input);
  ASSERT_EQ(traceOf(r, "weaponSelectLoop").size(), 1u);
  EXPECT_EQ(scenesAfter(r, "weaponSelectLoop").at(0), "select_chara");
  EXPECT_EQ(onlyStageEnd(r).lives, 3 + 2);
}

// Stage 1 played through with the ship made invulnerable (debug F2) and the
// world fast-forwarded (Y), as in the stage 1 playthrough; the tally is ended
// by taps of OK, and in stage 2 the player gives up at 1950 and refuses the
// continue: the continue scene banks the gold of the run. The game-over
// summary then leads back to the title.
std::string earnAndGoBackToTheTitle() {
  std::string s = kToStageOne + "870 16 F2\n872 16 Y\n975 18 Y\n978 16 Y\n1010 20 Y\n1013 16 Y\n1700 0\n";
  for (int f = 1740; f < 1900; f += 10) s += std::to_string(f) + " 16\n" + std::to_string(f + 1) + " 0\n";
  // Give up, refuse the continue, leave the summary and keep the stored name
  // in the name entry (its end cell, from its 30th frame); a run given up is
  // not offered for saving as a replay, so the title follows.
  return s + "1950 0 G\n1951 0\n2150 1\n2151 0\n2160 16\n2161 0\n2240 16\n2241 0\n2275 16\n2276 0\n";
}

// From the title (the second item), each run of the game a restart.
const std::string kToTheShop = "0 0\n200 1\n201 0\n210 16\n211 0\n";
constexpr int kWindArrowhead = 1, kSpareWings = 0;
constexpr int kWindArrowheadPrice = 1000;

TEST(LongPlayShop, MoneyEarnedInARunBuysAProductThatIsStillThereAfterARestart) {
  harness::GameFolder g("shop");
  harness::switchStoryOff(g);
  // 1. A run earns money; it is banked and saved before the title shows.
  const auto earn = harness::runGame(g, {"--debug", "--frames", "2400"}, earnAndGoBackToTheTitle());
  ASSERT_EQ(traceOf(earn, "stageEnd").size(), 2u) << "stage 1 was not cleared in time";
  const auto afterRun = scenesAfter(earn, "gameOver");
  ASSERT_NE(std::find(afterRun.begin(), afterRun.end(), "menuTitle"), afterRun.end()) << "not back at the title";
  const int32_t earned = readItems(g).wallet[0];
  ASSERT_GE(earned, kWindArrowheadPrice);
  ASSERT_LT(earned, kWindArrowheadPrice + 3000) << "the spare wings would be affordable";

  // 2. After a restart the shop spends it: the wind arrowhead (second row)
  // is bought; the spare wings (first row) are then too dear.
  auto args = shotArgs({{240, "shop_1_welcome"}, {275, "shop_2_bought"}, {315, "shop_3_too_little_money"}});
  args.insert(args.end(), {"--frames", "420"});
  const auto buy = harness::runGame(
      g, args, kToTheShop + "250 1\n251 0\n260 16\n261 0\n290 8\n291 0\n300 16\n301 0\n330 32\n331 0\n");
  ASSERT_EQ(traceOf(buy, "shopLoop").size(), 1u);
  // Written on leaving, 60 frames after the cancel.
  const ItemSave bought = readItems(g);
  EXPECT_EQ(bought.wallet[0], earned - kWindArrowheadPrice);
  EXPECT_EQ(bought.ownedItems[kWindArrowhead], (OwnedItem{kOnSale, 1}));
  EXPECT_EQ(bought.ownedItems[kSpareWings], (OwnedItem{kOnSale, 0}));
  const std::string file = harness::readFile(g.save() / "item.dat");

  // 3. Another restart: the shop shows the level bought and the money left.
  args = shotArgs({{240, "shop_4_after_restart"}});
  args.insert(args.end(), {"--frames", "400"});
  const auto again = harness::runGame(g, args, kToTheShop + "300 32\n301 0\n");
  ASSERT_EQ(traceOf(again, "shopLoop").size(), 1u);
  EXPECT_EQ(harness::readFile(g.save() / "item.dat"), file);
}

}  // namespace
