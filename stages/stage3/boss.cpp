// Boss 250 (stage 3) and its second form 261, in a plain programme until
// their full programmes and parts exist.
#include "assets/tables/enemy_types.h"
#include "enemies/bosses/boss_programme.h"
#include "stages/stages.h"

namespace {

constexpr BossProgramme kBody = {
    enemyType::boss3, -256, 144, 20, 21, false, false, 600,
    {{volleyShape::sweep, 144, 24, 4, 16, 1}, {volleyShape::ring, 64, 20, 3, 24, 3}, {volleyShape::fan, 40, 3, 1, 40, 5}},
    enemyType::boss3SecondForm, bodyDeath::blowApart};

constexpr SecondFormProgramme kSecondForm = {
    enemyType::boss3SecondForm, 4500, 20000, 22, 480,
    {{volleyShape::ring, 80, 24, 4, 20, 6}, {volleyShape::sweep, 128, 16, 5, 24, 1}, {volleyShape::fan, 48, 9, 0, 28, 2}}};

}  // namespace

void registerBossStage3() { registerBossProgramme<kBody, kSecondForm>(); }
