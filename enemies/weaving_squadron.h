// The weaving fighter squadron (enemy type 0): eight fighters that enter one
// after another along the same path, weave sideways, fire short aimed
// volleys and dive away.
#pragma once

#include "assets/tables/enemy_types.h"

constexpr int kSquadronType = enemyType::squadron;
constexpr int kSquadronSize = 8;
constexpr int kSquadronSpacing = 24;  // frames between two fighters' starts

void registerWeavingSquadron();
