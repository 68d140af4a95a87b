#include "enemies/catalogue_conventions.h"

#include "combat/particles.h"
#include "records/save_data.h"
#include "world/object_pool.h"
#include "world/random.h"

namespace {

constexpr int kSparkKind = particleKind::shockRing;
constexpr int kSparkUpAngle = 752;

// rand() mod n - n / 2, with no room to scatter in an empty box (the number
// is drawn all the same, so the sequence of random numbers does not change).
int scatter(int half) {
  const int r = game::rand();
  return half > 0 ? r % half - half / 2 : 0;
}

}  // namespace

void sprinkleDeathSparks(int slot) {
  if (saveData.effectSetting == 0) return;
  const EnemyView& e = enemies;
  const int t = ++e.timer[slot];
  const int divisor = game::rand() % 16 + 1;
  if (t % divisor != 0 || t <= 60 || t >= 300) return;
  const int dx = scatter(e.halfWidth[slot]);
  const int dy = scatter(e.halfHeight[slot]) - 16;
  const int angle = kSparkUpAngle + game::rand() % 32;
  const int speed = game::rand() % 8 + 2;
  spawnParticle(e.x[slot] + dx * 1024, e.y[slot] + dy * 1024, kSparkKind, angle, speed);
}
