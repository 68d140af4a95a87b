/*
 * A generic, table-driven boss built from the constant BossProgramme and SecondFormProgramme
 * records. bodySetUp places the boss and plays music and talk. bodyActive eases it to its hover
 * height for an entry of 240 frames and then cycles attack phases 1 to 3, each firing its own
 * volley. bodyDying may spawn the second form and then runs the chosen death. The second form
 * grows to full scale during its own entry and attacks the same way. Every active step records the
 * phase at the start of the frame and hands it to advancePhaseTimer at the end.
 */
#include "enemies/bosses/boss_programme.h"

#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/player_view.h"
#include "enemies/bosses/boss_framework.h"
#include "enemies/death_sequences.h"
#include "enemies/enemy_movement.h"
#include "enemies/enemy_slots.h"
#include "enemies/screen_effects.h"
#include "world/angles.h"
#include "world/game_state.h"
#include "world/object_pool.h"
#include "world/playfield.h"

namespace {

const EnemyView& e = enemies;

constexpr int kTalkLeft = -128;
constexpr int kEntryFrames = 240, kBannerFrame = 60;
constexpr int kSecondFormEntryFrames = 180, kSecondFormHoverY = 180 * kPixel;
constexpr int kWeaveOffset = 128 * kPixel, kWeavePeriod = 256;
constexpr int kEdgeMargin = 160;
constexpr int kBodyDeathFrames = 90;
constexpr int kAttackPhases = 3;

void talk(int key) {
  // A negative key means the programme has no talk.
  if (key >= 0) showTalk(kTalkLeft, key);
}

void fireVolley(const BossVolley& v, int slot, int ship) {
  // An empty volley fires nothing. This check also keeps the modulo below and the sweep's 512 /
  // count away from zero.
  if (v.cycle <= 0 || v.count <= 0) return;
  // The counter runs 0..cycle-1 and fires when it wraps to 0. With cycle 30, the volley goes off
  // on every 30th frame.
  e.fireTimer[slot] = (e.fireTimer[slot] + 1) % v.cycle;
  if (e.fireTimer[slot] != 0) return;
  playSe(se::shot(v.sound));
  const int x = e.x[slot], y = e.y[slot];
  switch (v.shape) {
    case volleyShape::ring: {
      // The ring's start turns 7 angle units per timer frame. With count 16 the bullets are 1024 /
      // 16 = 64 units apart.
      const int base = e.timer[slot] * 7;
      for (int i = 0; i < v.count; ++i) fireBullet(normAngle(base + 1024 * i / v.count), x, y, v.speed, v.kind, 0, true);
      return;
    }
    case volleyShape::fan: {
      const int aim = aimAngle(player.x[ship], player.y[ship], x, y);
      for (int i = 0; i < v.count; ++i)
        fireBullet(normAngle(aim + 32 * i - 16 * (v.count - 1)), x, y, v.speed, v.kind, 0, true);
      return;
    }
    default: {
      // With count 4 the step is 128, so the pairs go to 256±0, 256±128, 256±256 and 256±384. Pair
      // k = 0 sends two bullets straight down.
      const int step = 512 / v.count;
      for (int k = 0; k < v.count; ++k) {
        fireBullet(normAngle(256 + step * k), x, y, v.speed, v.kind, k, true);
        fireBullet(normAngle(256 - step * k), x, y, v.speed, v.kind, k, true);
      }
      return;
    }
  }
}

// The attack phases 1..3 in turn, each `frames` long, swaying around the ship.
void attack(const BossVolley (&volleys)[3], int frames, int hoverY, int slot, int ship) {
  // The sway side flips every 256 timer frames: +128 pixels for timer 0..255, then -128 for
  // 256..511.
  const int side = (e.timer[slot] / kWeavePeriod) % 2 == 0 ? kWeaveOffset : -kWeaveOffset;
  easeTowardX(slot, player.x[ship] + side, 0x800, 32);
  easeTowardY(slot, hoverY, 0x800, 64);
  edgeTurn(slot, kEdgeMargin);
  // Phases 1, 2 and 3 use volleys 0, 1 and 2.
  fireVolley(volleys[(e.phase[slot] - 1) % kAttackPhases], slot, ship);
  // After phase 3 comes phase 1 again. advancePhaseTimer sees the change through phaseAtStart.
  if (e.timer[slot] >= frames) e.phase[slot] = e.phase[slot] % kAttackPhases + 1;
}

}  // namespace

void bodySetUp(const BossProgramme& p, int slot) {
  setUpBoss(slot);
  // The programme's start height in pixels replaces the y that setUpBoss left.
  e.y[slot] = p.startY * kPixel;
  // A negative stageBossMusic means the stage has none, and the shared boss music that setUpBoss
  // started keeps playing.
  if (p.stageMusic && stageBossMusic >= 0) playBossMusic(stageBossMusic);
  talk(p.arrivalTalk);
}

void bodyActive(const BossProgramme& p, int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  if (phaseAtStart == 0) {
    easeToward(slot, 0, p.hoverY * kPixel, 0x800, 64);
    // The four banners are shown once, 60 frames into the entry.
    if (e.timer[slot] == kBannerFrame) {
      showBanner(0, 0);
      showBanner(1, 7);
      showBanner(2, 8);
      showBanner(3, 0);
    }
    if (e.timer[slot] >= kEntryFrames) {
      e.phase[slot] = 1;
      // The boss becomes hittable only when its entry ends.
      e.hitClass[slot] = hitClass::harmful;
      // A boss that does not stop the camera at its arrival stops it now.
      const BossRosterEntry* roster = bossRosterFor(p.type);
      if (roster != nullptr && roster->stageState == 0) stageState = 1;
    }
  } else {
    attack(p.volleys, p.phaseFrames, p.hoverY * kPixel, slot, ship);
  }
  // drawAngle lags heading by 256, so a boss heading down (256) is drawn at angle 0.
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  moveByVelocity(slot);
  if (p.ridesCamera) moveWithCamera(slot);
  // phaseAtStart was read before this frame's phase changes, so a change made this frame is seen
  // here.
  advancePhaseTimer(slot, phaseAtStart);
}

void bodyDying(const BossProgramme& p, int slot) {
  // deathTimer is still 0 on the first dying frame, before the death sequence counts it up, so the
  // talk and the second form happen once.
  if (e.deathTimer[slot] == 0) {
    talk(p.deathTalk);
    if (p.secondForm != 0) {
      e.frame[slot] = 1;
      spawnChild(1, slot, p.secondForm, 0, 0);
    }
  }
  switch (p.death) {
    case bodyDeath::blowApart: blowApartDeath(slot, kBodyDeathFrames); return;
    case bodyDeath::fall: fallDeath(slot, kBodyDeathFrames); return;
    // Any death value other than blowApart or fall gets the boss explosion that ends the stage.
    default: bossExplosion(slot); return;
  }
}

void secondFormActive(const SecondFormProgramme& p, int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  if (phaseAtStart == 0) {
    // It rises out of the wreck and grows to full size.
    easeToward(slot, 0, kSecondFormHoverY, 0x800, 64);
    // With startScale 0x4000 the growth is 49152 / 180 + 1 = 274 per frame. The +1 makes up for
    // the rounded-down division, so full size is reached within the 180 frames, and the line below
    // caps the scale at 0x10000.
    const int growth = (0x10000 - p.startScale) / kSecondFormEntryFrames + 1;
    e.scale[slot] = e.scale[slot] + growth < 0x10000 ? e.scale[slot] + growth : 0x10000;
    if (e.timer[slot] >= kSecondFormEntryFrames) {
      // The scale is forced to full size when the entry ends, whatever the growth reached.
      e.scale[slot] = 0x10000;
      e.hitClass[slot] = hitClass::harmful;
      e.phase[slot] = 1;
    }
  } else {
    // The second form hovers at a fixed 180 pixels instead of a programme height.
    attack(p.volleys, p.phaseFrames, kSecondFormHoverY, slot, ship);
  }
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  moveByVelocity(slot);
  advancePhaseTimer(slot, phaseAtStart);
}

void secondFormDying(const SecondFormProgramme& p, int slot) {
  // The talk runs only on the first dying frame; the explosion runs every frame.
  if (e.deathTimer[slot] == 0) talk(p.deathTalk);
  bossExplosion(slot);
}

