// Boss 290 (stage 5), in a plain programme until its full programme and
// parts exist. It comes in shootable and explodes at the end.
#include "assets/tables/enemy_types.h"
#include "enemies/bosses/boss_programme.h"
#include "stages/stages.h"

namespace {

constexpr BossProgramme kBody = {
    enemyType::boss5, -192, 160, -1, -1, false, false, 720,
    {{volleyShape::ring, 48, 16, 3, 28, 3}, {volleyShape::fan, 24, 3, 0, 44, 5}, {volleyShape::sweep, 128, 32, 4, 16, 1}},
    0, bodyDeath::explosion};

}  // namespace

void registerBossStage5() { registerBossProgramme<kBody>(); }
