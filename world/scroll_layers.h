// The three scroll layers of a stage (slots 0..2 of the scroll-layer pool):
// the stage's camera. Each moves down the screen at a speed that eases
// toward a target chosen by the stage's own rule.
#pragma once

#include "world/object_pool.h"
#include "world/stage_info.h"

namespace scrollField {
constexpr int x = 0, cleared1 = 1, flag2 = 2, y = 8, speed = 9, targetSpeed = 19, field20 = 20, baseSpeed = 85,
              shuttleState = 91;
}  // namespace scrollField

struct ScrollView {
  PoolField x, y, speed, targetSpeed, baseSpeed, shuttleState, field20;
  constexpr explicit ScrollView(ObjectPool& p)
      : x(p.field[scrollField::x]), y(p.field[scrollField::y]), speed(p.field[scrollField::speed]),
        targetSpeed(p.field[scrollField::targetSpeed]), baseSpeed(p.field[scrollField::baseSpeed]),
        shuttleState(p.field[scrollField::shuttleState]), field20(p.field[scrollField::field20]) {}
};

inline constexpr ScrollView scrollLayers{scrollPool};

constexpr int kScrollLayers = 3;
constexpr int kLayerStartY = -0x380000;  // 56 cells above the top
constexpr int kLayerWrapAt = 0xA0000;    // 10 cells below the top...
constexpr int kLayerWrapBy = 0x4A0000;   // ...jumps back 74 cells

// The rule of the stage now set up (the stage set-up sets it from the stage's
// row; defaultScrollRule until then and for ids without a row).
extern ScrollRule scrollRule;
// Without a stage row: scroll at the base speed, and race ahead once the
// camera stops.
void defaultScrollRule(int layer);
// The plain rule most stages use: the base speed while scrolling, a standstill
// while the camera is stopped.
void scrollOrStop(int layer);

// Once per updated frame, for layers 0, 1 and 2 in turn: the stage's rule,
// then easing toward the target and the wrap.
void updateScrollLayers();
