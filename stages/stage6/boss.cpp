// Boss 300 (stage 6), in a plain programme until its full programme and
// parts exist. It plays the stage's own boss music.
#include "assets/tables/enemy_types.h"
#include "enemies/bosses/boss_programme.h"
#include "stages/stages.h"

namespace {

constexpr BossProgramme kBody = {
    enemyType::boss6, -256, 144, 40, 56, false, true, 720,
    {{volleyShape::sweep, 96, 32, 4, 18, 1}, {volleyShape::ring, 40, 24, 3, 24, 6}, {volleyShape::fan, 20, 5, 1, 40, 2}},
    0, bodyDeath::explosion};

}  // namespace

void registerBossStage6() { registerBossProgramme<kBody>(); }
