// Boss 270 (stage 4) and its second form 276, in a plain programme until
// their full programmes and parts exist. The body stops the camera only when
// its entry is over, and falls when it dies.
#include "assets/tables/enemy_types.h"
#include "enemies/bosses/boss_programme.h"
#include "stages/stages.h"

namespace {

constexpr BossProgramme kBody = {
    enemyType::boss4, -256, 128, 32, 39, false, false, 600,
    {{volleyShape::fan, 32, 5, 0, 36, 2}, {volleyShape::ring, 96, 32, 1, 16, 4}, {volleyShape::sweep, 192, 20, 4, 18, 1}},
    enemyType::boss4SecondForm, bodyDeath::fall};

constexpr SecondFormProgramme kSecondForm = {
    enemyType::boss4SecondForm, 4000, 20000, -1, 480,
    {{volleyShape::sweep, 112, 16, 5, 20, 3}, {volleyShape::ring, 72, 24, 3, 32, 6}, {volleyShape::fan, 36, 7, 1, 30, 5}}};

}  // namespace

void registerBossStage4() { registerBossProgramme<kBody, kSecondForm>(); }
