/*
 * Runs the particle pool. Spawns take the lowest free slot and start a piece waiting on a timer.
 * updateParticles then sets it moving, and moves, grows, fades and animates it by its kind's row
 * of kKinds until its lived count passes that kind's life. Score pop-ups share the pool but follow
 * their own 120-frame course. When no picture is drawn only lifetimes advance, so slot use matches
 * a drawn run. startShake fills the shake values the drawing code reads.
 */
#include "combat/particles.h"

#include "combat/colour_cycles.h"
#include "combat/screen_shake.h"
#include "platform/platform.h"
#include "records/save_data.h"
#include "world/angles.h"
#include "world/game_state.h"
#include "world/playfield.h"
#include "world/random.h"

// Storage for the shake state that startShake fills, next to shakeX and shakeY.
int32_t shakeTimer = 0, shakeVX = 0, shakeVY = 0;
int32_t colourCycle[kColourCycles] = {};
int32_t colourCycleTick[kColourCycles] = {};

namespace {

// freeParticle never hands out the last 8 slots of the pool.
constexpr int kReservedTail = 8;  // the last slots are never used by spawns

// Each row holds tick extra, fixed tick, frame count, life in tick overruns, growth per frame of
// age, and fade per frame. A fireball from spawnBurst (startParam 1) has ticks of 1 + 1 = 2
// frames, so its lived count rises every third update, and it is freed once lived passes 15, 48
// updates after it starts moving.
constexpr ParticleKind kKinds[particleKind::kLastAnimated + 1] = {
    {1, false, 16, 15, 32, -1},  // fireball
    {1, false, 16, 15, 56, -1},  // blastWave
    {2, false, 6, 30, -8, -1},   // sparks
    {2, false, 6, 30, -8, -1},   // hotGlint
    {4, true, 6, 30, -8, -1},    // warmGlint
    {4, true, 8, 7, 0, -1},      // flash
    {4, true, 8, 7, 8, -8},      // smoke
    {2, true, 4, 30, 0, -1},     // streaks
    {4, true, 4, 3, 0, -1},      // debris
    {2, true, 6, 5, 0, 0},       // coinSparkle
    {0, true, 0, 0, 0, 0},       // halo: never created
    {4, true, 6, 5, 0, 0},       // grazeSpark
    {4, true, 16, 24, 8, -2},    // shockRing
    {1, false, 16, 15, 56, -1},  // magicBlast
};

// Returns the lowest free slot below slotsInUse - 8, or -1. Every spawn stops quietly on -1.
int freeParticle() {
  const int last = particlePool.slotsInUse() - kReservedTail;
  for (int i = 0; i < last; ++i)
    if (particles.state[i] == particleState::free) return i;
  return -1;
}

void setVelocity(int i) {
  // Masking the heading to 0..1023 lets any stored angle index the tables.
  particles.vx[i] = cos128[particles.heading[i] & 1023] * particles.speed[i];
  particles.vy[i] = sin128[particles.heading[i] & 1023] * particles.speed[i];
}

// The common start of a piece: waiting in state 1, full size and opacity.
void startPiece(int i, int x, int y, int kind, int timer) {
  // The piece waits until its timer falls below zero: timer 4 waits five updates, timer 0 waits
  // one.
  particles.state[i] = particleState::waiting;
  particles.timer[i] = timer;
  particles.type[i] = kind;
  particles.imageRow[i] = kind;
  particles.x[i] = x;
  particles.y[i] = y;
  particles.scale[i] = 0x10000;
  particles.alpha[i] = 255;
  particles.variant[i] = 0;
  particles.frame[i] = 0;
  particles.frameTick[i] = 0;
  particles.lived[i] = 0;
}

// Of 16 random values, debris gives 1 debris, 1 coin sparkle and 14 streaks; sparks give 1 hot
// glint, 1 warm glint, 1 sparks and 13 streaks. Debris flies in any direction at 64..95, sparks at
// headings 128..383 and speeds 32..63.
void sparkLike(int x, int y, bool debris) {
  const int i = freeParticle();
  if (i < 0) return;
  const int r = game::rand() % 16;
  namespace k = particleKind;
  const int kind = debris ? (r == 0   ? k::debris
                             : r == 1 ? k::coinSparkle
                                      : k::streaks)
                          : (r == 0   ? k::hotGlint
                             : r == 1 ? k::warmGlint
                             : r == 2 ? k::sparks
                                      : k::streaks);
  startPiece(i, x, y, kind, 0);
  const int heading = debris ? game::rand() % 1024 : game::rand() % 256 + 128;
  particles.heading[i] = heading;
  particles.drawAngle[i] = heading;
  particles.variant[i] = i % 3;
  const int speed = debris ? game::rand() % 32 + 64 : game::rand() % 32 + 32;
  particles.speed[i] = speed;
  setVelocity(i);
}

// The piece's frame tick: true when it ran over, which counts one more frame
// of its life.
[[gnu::always_inline]] inline bool tickOver(int i, const ParticleKind& k) {
  auto& p = particles;
  // With fixedTick the tick length is tickExtra alone; otherwise startParam is added. Once the
  // count passes the length, lived grows by one and the tick restarts at 0.
  const int tick = p.frameTick[i] + 1;
  const int tickLength = k.fixedTick ? k.tickExtra : p.startParam[i] + k.tickExtra;
  if (tick <= tickLength) {
    p.frameTick[i] = tick;
    return false;
  }
  p.lived[i] += 1;
  p.frameTick[i] = 0;
  return true;
}

// `fadeScale` is the alpha step's factor for the effect setting, read once a
// frame by the caller.
void updateLivePiece(int i, int fadeScale) {
  auto& p = particles;
  const int kind = p.type[i];
  const ParticleKind* k = particleAnimation(kind);
  if (k == nullptr) {
    p.state[i] = particleState::free;
    return;
  }
  // Age stops at 256, which bounds the growth step of age × growth.
  const int age = p.age[i] < 256 ? p.age[i] + 1 : 256;
  p.age[i] = age;
  const int heading = p.heading[i] & 1023;
  int speed = p.speed[i];
  // The piece moves by this frame's starting speed. A fireball then loses 1 of speed, and its
  // stored velocity is recomputed from the slower speed.
  int vx = cos128[heading] * speed;
  int vy = sin128[heading] * speed;
  p.x[i] += vx;
  p.y[i] += vy;
  if (kind == particleKind::fireball) {
    if (speed > 0) {
      speed -= 1;
      vx = cos128[heading] * speed;
      vy = sin128[heading] * speed;
    }
    // Fireballs turn only on every fourth frame of age; kinds from sparks up turn every frame.
    if (age % 4 == 0) p.drawAngle[i] += p.turnRate[i];
  } else if (kind >= particleKind::sparks) {
    p.drawAngle[i] += p.turnRate[i];
  }
  p.vx[i] = vx;
  p.vy[i] = vy;
  // Blast waves and shock rings are always drawn at angle 0, overriding any turn applied above.
  if (kind == particleKind::blastWave || kind == particleKind::shockRing) p.drawAngle[i] = 0;
  // Growth speeds up with age: a fireball at age 10 adds 320 to its scale that frame. The scale
  // stays within 0..0x3FFFC.
  if (k->growth != 0) p.scale[i] = clamp(p.scale[i] + age * k->growth, 0x3FFFC, 0);
  // Alpha moves by fade each frame, nine times as much when the effect setting is 0, so a fade of
  // -1 becomes -9.
  p.alpha[i] = clamp(p.alpha[i] + fadeScale * k->fade, 255, 0);
  if (tickOver(i, *k)) {
    speed = clamp(speed - 1, 0xFFFF, 1);
    // Each tick overrun steps the frame, wrapping at the kind's frame count.
    p.frame[i] = k->frames > 0 ? (p.frame[i] + 1) % k->frames : 0;
  }
  p.speed[i] = speed;
  if (p.lived[i] > k->life) p.state[i] = particleState::free;
}

// What of a live piece's frame decides when it frees its slot, and nothing
// else: a run that draws nothing keeps its pieces' lives without their looks.
void ageLivePiece(int i) {
  const ParticleKind* k = particleAnimation(particles.type[i]);
  if (k != nullptr) tickOver(i, *k);
  if (k == nullptr || particles.lived[i] > k->life) particles.state[i] = particleState::free;
}

void updatePopup(int i, bool looks) {
  auto& p = particles;
  p.popupAge[i] += 1;
  // Pop-ups free their slot after 120 moving frames in every run. From frame 31 on they fade by 1
  // a frame and drift right, faster each frame.
  if (p.popupAge[i] > 120) p.state[i] = particleState::free;
  if (!looks) return;
  p.x[i] += p.vx[i];
  p.vy[i] = 0;
  if (p.popupAge[i] > 30) {
    p.alpha[i] -= 1;
    p.vx[i] += 128;
  }
}

}  // namespace

const ParticleKind* particleAnimation(int kind) {
  // The halo and any kind outside 0..13 have no row, so a moving piece of such a kind is freed on
  // its next update.
  if (kind < 0 || kind > particleKind::kLastAnimated || kind == particleKind::halo) return nullptr;
  return &kKinds[kind];
}

void spawnBurst(int x, int y, int ringCount, int kind, int looseCount, int radius) {
  // A radius below 1 becomes 1, so rand() % radius never divides by zero.
  if (radius < 1) radius = 1;
  // Ring pieces are spread evenly around the centre. Four pieces give a step of 256 and place
  // angles 384, 640, 896 and 128. Each piece sits radius × 4 table units out from the centre, with
  // a heading 128 units behind its place angle.
  const int step = ringCount > 0 ? 1024 / ringCount : 0;
  for (int k = 0; k < ringCount; ++k) {
    const int i = freeParticle();
    if (i < 0) break;
    const int t = step * k;
    const int around = (t + 384) % 1024;
    startPiece(i, x + cos128[around] * radius * 4, y + sin128[around] * radius * 4, kind, 4);
    // startParam 1 lengthens each tick of this piece by one frame for kinds without fixedTick.
    particles.startParam[i] = 1;
    particles.heading[i] = (t + 256) % 1024;
    particles.drawAngle[i] = particles.heading[i];
    particles.turnRate[i] = 4 * shuffle16((runFrame + i) % 16) - 32;
    const int scaleAdd = game::rand() % 32768;
    particles.scale[i] = 0x10000 + scaleAdd;
    const int variant = game::rand() % 2;
    particles.variant[i] = variant;
    const int spread = game::rand() % radius;
    // Speed is radius plus a quarter of a random value below radius: radius 8 gives 8 or 9.
    particles.speed[i] = spread / 4 + radius;
    setVelocity(i);
    particles.age[i] = 0;
  }
  for (int k = 0; k < looseCount; ++k) {
    const int i = freeParticle();
    if (i < 0) break;
    const int timer = game::rand() % 4;
    // Loose pieces take kinds 2..9 at random, wait 0..3 frames and fly in any direction at 32..39.
    const int type = game::rand() % 8 + particleKind::sparks;  // sparks .. coinSparkle
    startPiece(i, x, y, type, timer);
    const int heading = game::rand() % 1024;
    particles.heading[i] = heading;
    particles.drawAngle[i] = heading;
    const int speed = game::rand() % 8 + 32;
    particles.speed[i] = speed;
    setVelocity(i);
    particles.age[i] = 0;
  }
}

void spawnSpark(int x, int y) { sparkLike(x, y, false); }
void spawnDebris(int x, int y) { sparkLike(x, y, true); }

void spawnParticle(int x, int y, int kind, int angle, int speed) {
  const int i = freeParticle();
  if (i < 0) return;
  startPiece(i, x, y, kind, 0);
  particles.heading[i] = angle;
  particles.drawAngle[i] = angle;
  particles.speed[i] = speed;
  setVelocity(i);
}

void spawnGrazeSpark(int x, int y) {
  // Places four motionless double-size sparks on one point. The spawn ends at the first failed
  // slot search.
  for (int k = 0; k < 4; ++k) {
    const int i = freeParticle();
    if (i < 0) return;
    startPiece(i, x, y, particleKind::grazeSpark, 0);
    particles.heading[i] = 0;
    particles.drawAngle[i] = 0;
    particles.scale[i] = 0x20000;
    particles.speed[i] = 0;
    particles.vx[i] = 0;
    particles.vy[i] = 0;
  }
}

void spawnPopup(int x, int y, int value, int row, int extraScale, int style) {
  // No pop-up is spawned when either the effect setting or the enemy score setting is 0.
  if (saveData.effectSetting == 0 || saveData.enemyScoreSetting == 0) return;
  const int i = freeParticle();
  if (i < 0) return;
  startPiece(i, x, y, kPopupKind, 0);
  particles.imageRow[i] = row;
  particles.heading[i] = 0;
  particles.drawAngle[i] = 0;
  particles.speed[i] = 0;
  particles.scale[i] = 0x10000 + extraScale;
  particles.popupValue[i] = value;
  particles.popupStyle[i] = style;
  particles.vx[i] = 0;
  particles.vy[i] = 0;
}

void startShake(int frames, int offsetFrom, int speedFrom) {
  shakeTimer = frames;
  // Each offset and speed is its base plus 0..1023 from game::rand, drawn in the order x offset, y
  // offset, x speed, y speed.
  const int sx = game::rand() % 1024 + offsetFrom;
  const int sy = game::rand() % 1024 + offsetFrom;
  const int vx = game::rand() % 1024 + speedFrom;
  const int vy = game::rand() % 1024 + speedFrom;
  shakeX = sx;
  shakeY = sy;
  shakeVX = vx;
  shakeVY = vy;
}

void updateParticles() {
  const int n = particlePool.slotsInUse();
  // Fades run nine times faster when the effect setting is off.
  const int fadeScale = saveData.effectSetting != 0 ? 1 : 9;
  // Particles only show, but the slots they hold are what later spawns find
  // free, and a spawn that finds one draws random numbers: a run that draws
  // no picture (a verification) still keeps every piece's life to the frame,
  // and only its looks (place, size, fade, animation) are left out.
  const bool looks = plat::drawsPictures();
  for (int i = particlePool.nextInUse(0, n); i < n; i = particlePool.nextInUse(i + 1, n)) {
    auto& p = particles;
    const int state = p.state[i];
    if (state == particleState::waiting) {
      p.timer[i] -= 1;
      // A shock ring is held at scale 40000 while it waits, so it starts growing from that size.
      if (p.type[i] == particleKind::shockRing) p.scale[i] = 40000;
      // The move starts once the timer drops below zero. popupAge is cleared here so a pop-up
      // counts its 120 frames from its first moving frame.
      if (p.timer[i] < 0) {
        p.state[i] = particleState::moving;
        p.popupAge[i] = 0;
        p.timer[i] = 0;
      }
    } else if (state == particleState::moving) {
      if (p.type[i] == kPopupKind) {
        updatePopup(i, looks);
      } else if (looks) {
        updateLivePiece(i, fadeScale);
      } else {
        ageLivePiece(i);
      }
    }
  }
}
