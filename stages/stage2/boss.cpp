// Boss 232 (stage 2) and its second form 242, in a plain programme until
// their full programmes and parts exist. The body rides the shuttling map.
#include "assets/tables/enemy_types.h"
#include "enemies/bosses/boss_programme.h"
#include "stages/stages.h"

namespace {

constexpr BossProgramme kBody = {
    enemyType::boss2, -256, 128, 10, 11, true, false, 600,
    {{volleyShape::ring, 128, 32, 1, 16, 1}, {volleyShape::fan, 48, 5, 0, 32, 2}, {volleyShape::sweep, 160, 16, 4, 20, 4}},
    enemyType::boss2SecondForm, bodyDeath::blowApart};

constexpr SecondFormProgramme kSecondForm = {
    enemyType::boss2SecondForm, 5000, 0x10000, 12, 480,
    {{volleyShape::ring, 96, 16, 3, 40, 6}, {volleyShape::fan, 64, 7, 1, 24, 1}, {volleyShape::sweep, 200, 24, 5, 16, 3}}};

}  // namespace

void registerBossStage2() { registerBossProgramme<kBody, kSecondForm>(); }
