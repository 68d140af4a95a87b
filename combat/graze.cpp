// Graze and hit test of one enemy bullet against the ship.
#include "combat/graze.h"

#include <cstdint>
#include <cstdlib>

#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/particles.h"
#include "combat/player.h"
#include "combat/player_view.h"
#include "world/angles.h"
#include "world/run_state.h"

namespace {
constexpr int kShipRadius = 4;
constexpr int kGrazeGain = 16, kGrazeGaugeTop = 256;
constexpr int kMagicGaugeTop = 1279;
constexpr int kGrazeEquipment = 6;
}  // namespace

void grazeAndHitTest(int slot) {
  if (run.invincibleTimer > 0 || run.giveUpTimer != 0) return;
  const int64_t dx = bullets.x[slot] / 1024 - player.x[0] / 1024;
  const int64_t dy = bullets.y[slot] / 1024 - player.y[0] / 1024;
  const int64_t d2 = dx * dx + dy * dy;
  // Bullets outside the graze circle return here, so a hit also needs the graze distance.
  if (d2 >= int64_t{kGrazeRadius} * kGrazeRadius) return;

  // grazed is cleared by fireBullet, so each bullet grazes once. The gauge rises by 16 (clamped to
  // 0..256), and the magic gauge gains 10 plus equipment slot 6. Going over 1279 calls
  // magicGaugeFull.
  if (bullets.grazed[slot] == 0) {
    playSe(se::kGraze);
    spawnGrazeSpark(bullets.x[slot], bullets.y[slot]);
    run.grazeGauge = clamp(run.grazeGauge + kGrazeGain, kGrazeGaugeTop, 0);
    bullets.grazed[slot] = 1;
    run.magicGauge += 10 + run.equipment[kGrazeEquipment];
    if (run.magicGauge > kMagicGaugeTop) magicGaugeFull(player.x[0], player.y[0]);
  }
  // With the halfWidth of 2 that fireBullet gives, the hit radius is 6 pixels, so d2 must be below
  // 36.
  const int64_t r = std::abs(bullets.halfWidth[slot] + kShipRadius);
  if (d2 < r * r) playerHit();
}
