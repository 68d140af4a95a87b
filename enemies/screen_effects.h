// The screen-effect list: 32 records of warning banners (a scrolling band
// and sliding cards) and the talk balloon, updated once per frame after all
// objects and drawn over the enemy bullets.
#pragma once

#include <cstdint>

constexpr int kScreenEffects = 32;

namespace effectKind {
constexpr int band = 0, card = 1, talk = 16;
}

struct ScreenEffect {
  int32_t active;       // 0 = free
  int32_t kind;         // effectKind
  int32_t x, y;         // position units; x from the screen centre, y from the top
  int32_t speed;        // horizontal, position units per frame
  int32_t direction;    // +1 right, -1 left (bands)
  int32_t alpha;        // 0..255
  int32_t scale;        // 16.16
  int32_t rotation;     // angle units
  int32_t row, column;  // picture in bossMessageImages
  int32_t mirror;
  int32_t subState;  // cards: 0 wait, 1 slide in, 2 stand, 3 slide out
  int32_t counter;
  // Talk balloons only: the vertical speed, the side it comes from (1 above,
  // -1 below, 0 never moves), the y where it stops, the speaker picture's
  // shift, and its line (talkTables[talkTable][talkLine], -1 = none).
  int32_t speedY;
  int32_t side;
  int32_t targetY;
  int32_t speakerShift;
  int32_t talkTable, talkLine;
};

extern ScreenEffect screenEffects[kScreenEffects];

// Advances every record one frame (after all objects).
void updateScreenEffects();
// Draws the records (over the enemy bullets).
void drawScreenEffects();

// Frees every record (stage set-up).
void clearScreenEffects();

// First free record, or nullptr when all 32 are in use (the request then
// creates nothing).
ScreenEffect* newScreenEffect();

// A warning banner: kind 0 the scrolling bands (six records, `value`
// unused), kinds 1 and 2 a card with picture row `value` sliding in at the
// upper or middle height, kind 3 the card of row 0 column 2 at the bottom.
// Other kinds create nothing.
void showBanner(int kind, int value);

// The picture rows of a warning's two cards (kinds 1 and 2).
struct BannerCards {
  int upper, middle;
};
// A boss's or a large enemy's warning as it arrives: the bands, its two cards
// and the bottom card.
void showArrivalBanner(BannerCards cards);
// Two new cards and the bottom card without the bands (a new form or stage of
// the fight).
void showBannerCards(BannerCards cards);

// A talk line of the current character (enemies/talk_balloon.h).
void showTalk(int position, int key);
