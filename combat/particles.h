// Particles: explosions, sparks, debris, graze flashes and the floating score
// numbers. They never touch play: nothing collides with them.
#pragma once

#include <cstdint>

#include "world/object_pool.h"

namespace particleField {
constexpr int popupValue = 19, popupStyle = 20, startParam = 26, variant = 41, turnRate = 43, lived = 47, age = 49,
              speed = 85, popupAge = 94;
}  // namespace particleField

struct ParticleView : PoolView {
  PoolField popupValue, popupStyle, startParam, variant, turnRate, lived, age, speed, popupAge;
  constexpr explicit ParticleView(ObjectPool& p)
      : PoolView(p), popupValue(p.field[particleField::popupValue]), popupStyle(p.field[particleField::popupStyle]),
        startParam(p.field[particleField::startParam]), variant(p.field[particleField::variant]),
        turnRate(p.field[particleField::turnRate]), lived(p.field[particleField::lived]),
        age(p.field[particleField::age]), speed(p.field[particleField::speed]),
        popupAge(p.field[particleField::popupAge]) {}
};

inline constexpr ParticleView particles{particlePool};

namespace particleState {
constexpr int free = 0, waiting = 1, moving = 2;
}

// The particle kinds: a kind is also the particle's image row of the
// explosion sheet, and kKinds (particles.cpp) holds how each one animates.
namespace particleKind {
constexpr int fireball = 0;   // slows and turns: the pieces of an explosion's ring
constexpr int blastWave = 1;  // a fireball inside a shock ring, never turned
constexpr int sparks = 2;     // a spray of sparks
constexpr int hotGlint = 3, warmGlint = 4;
constexpr int flash = 5;    // a short fireball
constexpr int smoke = 6;    // a rocket's trail
constexpr int streaks = 7;  // three spark streaks
constexpr int debris = 8;
constexpr int coinSparkle = 9;  // an item's pick-up
constexpr int halo = 10;        // the invincible ship's halo: drawn, never created
constexpr int grazeSpark = 11;
constexpr int shockRing = 12;   // a ring that grows from a point, never turned
constexpr int magicBlast = 13;  // flame and cinders burning out into a ring
constexpr int kLastAnimated = magicBlast;
constexpr int popup = 16;  // a floating score number
}  // namespace particleKind

constexpr int kPopupKind = particleKind::popup;

// Moves and ages every particle and score pop-up one frame.
void updateParticles();

void spawnBurst(int x, int y, int ringCount, int kind, int looseCount, int radius);
void spawnSpark(int x, int y);
void spawnDebris(int x, int y);
void spawnParticle(int x, int y, int kind, int angle, int speed);
void spawnGrazeSpark(int x, int y);
void spawnPopup(int x, int y, int value, int row, int extraScale, int style);

// Screen shake for `frames` frames: its offsets start at `offsetFrom` and its
// speeds at `speedFrom` (position units), each with up to 1023 more at random.
void startShake(int frames, int offsetFrom = 1024, int speedFrom = 2048);
extern int32_t shakeTimer, shakeVX, shakeVY;

// Per-kind animation of a particle.
struct ParticleKind {
  int tickExtra;  // tick length = startParam + tickExtra, or the fixed length when fixedTick
  bool fixedTick;
  int frames, life, growth, fade;
};
// nullptr for kinds without parameters.
const ParticleKind* particleAnimation(int kind);
