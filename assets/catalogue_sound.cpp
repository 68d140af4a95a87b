// Sound effects and music of the asset catalogue.
#include <string>

#include "assets/catalogue.h"
#include "platform/platform.h"

// Every slot starts at -1. Slots that no kEffects entry names keep that value, so playSe and
// applySeVolume skip them, and loadSharedSounds reads -1 as nothing to release.
int seSounds[se::kCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                            -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int bossMusic = -1;
int stageBossMusic = -1;
int seVolume = 255;
int bgmVolume = 255;
int currentBgm = -1;

// Indices 9 to 15 have no file, so playMusic ignores them. Every shown loopStartMs is 0, so each
// looping entry loops from 0 ms.
MusicEntry musicTable[kMusicEntries] = {
    {"ogg_title.ogg", -1, 0},
    {"ogg_clear.ogg", -1, 0},
    {"ogg_continue.ogg", -1, 0},
    {"ogg_sentaku.ogg", -1, 0},
    {"ogg_gameover.ogg", -1, 0},
    {"ogg_story.ogg", -1, 0},
    {"ogg_end.ogg", -1, 0},
    {"ogg_staff.ogg", -1, 0},
    {"ogg_boss.ogg", -1, 0},
    {nullptr, -1, 0},
    {nullptr, -1, 0},
    {nullptr, -1, 0},
    {nullptr, -1, 0},
    {nullptr, -1, 0},
    {nullptr, -1, 0},
    {nullptr, -1, 0},
    {"ogg_stage_01.ogg", -1, 0},
    {"ogg_stage_02.ogg", -1, 0},
    {"ogg_stage_03.ogg", -1, 0},
    {"ogg_stage_04.ogg", -1, 0},
    {"ogg_stage_05.ogg", -1, 0},
    {"ogg_stage_06.ogg", -1, 0},
    {"ogg_boss_02.ogg", -1, 0},
};

namespace {

// Pairs a seSounds slot with its file name in the sound folder.
struct EffectFile {
  int slot;
  const char* file;
};

// In load order.
constexpr EffectFile kEffects[] = {
    {se::kHit, "wav_hit.wav"},          {se::kGet1, "wav_get1.wav"},      {se::kPowerUp, "wav_powerup.wav"},
    {se::kMid03, "wav_mid_03.wav"},     {se::kMid04, "wav_mid_04.wav"},   {se::kOtoSave, "wav_oto_save.wav"},
    {se::kExtend, "wav_extend.wav"},    {se::kBom1, "wav_bom1.wav"},      {se::kBom2, "wav_bom2.wav"},
    {se::kBom3, "wav_bom3.wav"},        {se::kBom4, "wav_bom4.wav"},      {se::kBom5, "wav_bom5.wav"},
    {se::kGetCoin, "wav_get_coin.wav"}, {se::kBom6, "wav_bom6.wav"},      {se::kBomJiki, "wav_bomjiki.wav"},
    {se::kGraze, "wav_kasuri.wav"},     {se::kMt1, "wav_mt1.wav"},        {se::kMt2, "wav_mt2.wav"},
    {se::kMt3, "wav_mt3.wav"},          {se::kBomber, "wav_bomber.wav"},  {se::kMt4, "wav_mt4.wav"},
    {se::kJisin, "wav_jisin.wav"},      {se::shot(1), "wav_shot_01.wav"}, {se::shot(2), "wav_shot_02.wav"},
    {se::shot(3), "wav_shot_03.wav"},   {se::shot(4), "wav_shot_04.wav"}, {se::shot(5), "wav_shot_05.wav"},
    {se::shot(6), "wav_shot_06.wav"},
};

// Prefixes the sound folder: "wav_hit.wav" becomes "sound\wav_hit.wav".
std::string soundPath(const char* file) { return std::string("sound\\") + file; }

}  // namespace

// Can run again: a slot's old handle is released before it is reloaded. The volume is applied only
// after every load, so the new handles get seVolume.
void loadSharedSounds() {
  for (const EffectFile& e : kEffects) {
    if (seSounds[e.slot] != -1) plat::releaseSound(seSounds[e.slot]);
    seSounds[e.slot] = plat::loadSound(soundPath(e.file).c_str());
  }
  if (bossMusic != -1) plat::releaseSound(bossMusic);
  bossMusic = plat::loadSound("sound\\ogg_boss.ogg");
  applySeVolume();
}

void playSe(int slot) {
  // The range check comes first, so seSounds is never read outside its 33 slots.
  if (slot < 0 || slot >= se::kCount || seSounds[slot] == -1) return;
  plat::stopSound(seSounds[slot]);
  plat::playSound(seSounds[slot], plat::kPlayBack, true);
}

void applySeVolume() {
  for (int handle : seSounds)
    if (handle != -1) plat::setSoundVolume(handle, seVolume);
}

void playMusic(int k) {
  // Null-file and out-of-range entries return before the current music is stopped, so a bad k
  // leaves that music playing.
  if (k < 0 || k >= kMusicEntries || musicTable[k].file == nullptr) return;
  if (currentBgm != -1) plat::stopSound(currentBgm);
  MusicEntry& entry = musicTable[k];
  // The previous handle of this entry is no longer playing: free it rather
  // than leak one stream per stage.
  if (entry.handle != -1 && entry.handle != bossMusic) plat::releaseSound(entry.handle);
  entry.handle = plat::loadSound(soundPath(entry.file).c_str());
  currentBgm = entry.handle;
  // A failed load leaves currentBgm at -1, so nothing plays and applyBgmVolume does nothing. The
  // entry's handle is -1 too, so the next call has nothing to release.
  if (currentBgm == -1) return;
  plat::setSoundVolume(currentBgm, bgmVolume);
  plat::playSound(currentBgm, plat::kPlayLoop, true);
  plat::setLoopStartMs(currentBgm, entry.loopStartMs);
}

// The stopped music's handle is not released here, and h is neither loaded nor released.
// currentBgm takes h even when it is -1, which leaves no music playing.
void playLoadedMusic(int h) {
  if (currentBgm != -1) plat::stopSound(currentBgm);
  currentBgm = h;
  if (h == -1) return;
  plat::playSound(h, plat::kPlayBack, true);
}

void applyBgmVolume() {
  if (currentBgm != -1) plat::setSoundVolume(currentBgm, bgmVolume);
}
