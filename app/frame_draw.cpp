// The frame draw of a stage, back to front: playfield, particles, items,
// shots, options and ship, the invincibility glow, particles again with the
// score pop-ups, enemy bullets, screen effects, then the HUD on top.
#include "app/playfield_draw.h"
#include "app/world_step.h"
#include "combat/hud.h"
#include "combat/object_draw.h"
#include "combat/player_view.h"
#include "enemies/screen_effects.h"
#include "platform/platform.h"
#include "world/game_state.h"

void drawFrame() {
  drawPlayfield();
  drawParticlesFirstPass();
  drawPoolObjects(itemPool);
  drawPoolObjects(shotPool);
  drawPlayerSlots(run.giveUpTimer < 30);
  const int t = run.invincibleTimer;
  if (t > 0 && run.giveUpTimer == 0) {
    plat::setBlendMode(plat::kBlendAdd, t * 4 < 255 ? t * 4 : 255);
    plat::drawRotated(screenX(player.x[0]), screenY(player.y[0]), t / 200.0 + 1.0, 0.0,
                      particlePool.image(10, (runFrame / 4) % 4), true);
  }
  drawParticlesSecondPass();
  drawPoolObjects(bulletPool);
  drawScreenEffects();
  drawHud();
}
