// The stage-5 boss (type 290): a tall gunship that sprays curtains from its
// nose. Two pods (291) swing at its flanks on short arms, each with a mine
// (292) under it that the pod throws at the ship and reels back in.
#pragma once

#include "assets/tables/enemy_types.h"

namespace stage5Part {
constexpr int body = enemyType::boss5, pod = enemyType::boss5Pod, mine = enemyType::boss5Mine;
}

// The body's part list: the left and right pods.
namespace stage5Slot {
constexpr int leftPod = 0, rightPod = 1;
}

// The body's phases: it waits off the top while the banners run, drops to
// the top edge, then fights in two rounds.
namespace stage5Phase {
constexpr int entry = 0, descend = 1, curtain = 2, lastRound = 3;
}

// A pod's phases: it warms up, fights with its mine, then without it.
namespace stage5PodPhase {
constexpr int warmUp = 0, withMine = 1, mineLost = 2;
}

// A mine's phases: it hangs under its pod, is thrown at the ship (and
// bursts there), then is reeled back in.
namespace stage5MinePhase {
constexpr int docked = 0, thrown = 1, reeledIn = 2;
}

// The parts' own registration (boss_pods.cpp).
void registerBossStage5Pods();
