/*
 * Tests the sound catalogue on a headless platform whose folder holds three effect files and one
 * stage track, each with only a magic tag as content. The tests check that loadSharedSounds fills
 * only the slots whose files exist, and how playMusic moves currentBgm for loaded, empty, missing
 * and out-of-range music entries.
 */
#include <gtest/gtest.h>

#include "assets/catalogue.h"
#include "platform/platform.h"
#include "tests/platform/temp_game_folder.h"

namespace {

class CatalogueSoundTest : public platform_test::HeadlessTest {
 protected:
  void SetUp() override {
    folder.write("sound/wav_hit.wav", "RIFF");
    folder.write("sound/wav_bom2.wav", "RIFF");
    folder.write("sound/wav_shot_06.wav", "RIFF");
    folder.write("sound/ogg_stage_01.ogg", "OggS");
    HeadlessTest::SetUp();
    // currentBgm and every musicTable handle are process-wide, so they are reset to -1 here;
    // otherwise a track cached by an earlier test would change the results.
    currentBgm = -1;
    for (MusicEntry& m : musicTable) m.handle = -1;
  }
};

TEST_F(CatalogueSoundTest, MissingEffectsLeaveTheirSlotsEmpty) {
  loadSharedSounds();
  EXPECT_NE(seSounds[se::kHit], -1);
  EXPECT_NE(seSounds[se::kBom2], -1);
  EXPECT_NE(seSounds[se::shot(6)], -1);
  EXPECT_EQ(seSounds[se::kBom1], -1);
  EXPECT_EQ(seSounds[se::kExtend], -1);
  EXPECT_EQ(bossMusic, -1);
  for (int slot : {0, 2, 10, 18}) EXPECT_EQ(seSounds[slot], -1) << slot;
  // playing any slot, loaded, empty or out of range, is safe
  for (int slot = -2; slot <= se::kCount + 1; ++slot) playSe(slot);
}

TEST_F(CatalogueSoundTest, MusicEntries) {
  playMusic(16);
  const int first = currentBgm;
  EXPECT_NE(first, -1);
  EXPECT_EQ(musicTable[16].handle, first);
  playMusic(9);  // an empty entry changes nothing
  EXPECT_EQ(currentBgm, first);
  playMusic(0);  // file missing: nothing plays
  EXPECT_EQ(currentBgm, -1);
  playMusic(16);
  EXPECT_NE(currentBgm, -1);
  EXPECT_EQ(musicTable[16].handle, currentBgm);
  playLoadedMusic(musicTable[16].handle);
  EXPECT_EQ(currentBgm, musicTable[16].handle);
  // Both -1 and kMusicEntries lie outside musicTable; the current track stays, so out-of-range
  // numbers are ignored rather than stopping the music.
  playMusic(-1);
  playMusic(kMusicEntries);
  EXPECT_EQ(currentBgm, musicTable[16].handle);
}

}  // namespace
