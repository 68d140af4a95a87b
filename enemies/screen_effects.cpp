/*
 * Runs a fixed pool of 32 records that serve as warning bands, sliding cards and talk balloons.
 * showBanner claims free records through newScreenEffect and fills them in. updateScreenEffects
 * advances each active record by its kind once per frame, and drawScreenEffects draws bands and
 * cards clipped to the playfield, then the balloons. A record frees itself by setting active to 0.
 * A request made while the pool is full creates nothing.
 */
#include "enemies/screen_effects.h"

#include "assets/catalogue.h"
#include "enemies/talk_balloon.h"
#include "platform/platform.h"
#include "world/angles.h"
#include "world/game_state.h"
#include "world/units.h"

ScreenEffect screenEffects[kScreenEffects];

namespace {

// The scrolling band: three pictures 320 pixels apart per band, wrapping
// over 960 pixels so the band never shows a gap.
constexpr int kBandRecords = 6, kBandSpacing = 320 * kPixel, kBandFirstX = 200 * kPixel;
constexpr int kBandStep = 4 * kPixel;
// Top bands move right and jump back 960 pixels past +360, while bottom bands move left and jump
// forward past −360. Three pictures 320 pixels apart cover the 960-pixel wrap, so the spacing
// holds.
constexpr int kBandWrap = 960 * kPixel, kBandEdge = 360 * kPixel;
constexpr int kBandTopY = 32 * kPixel, kBandBottomY = 448 * kPixel;
// Alpha starts at 0 and rises by 8 for the first 32 frames, reaching 256 and then held at 255.
// After frame 240 it falls by 8 per frame, reaching 0 by frame 272, and the record is freed at
// frame 360.
constexpr int kBandFadeIn = 32, kBandFadeOut = 240, kBandLife = 360, kBandFadeStep = 8;

// The sliding card: waits, accelerates in from the right, clicks to a stop
// at the centre, stands, and accelerates out to the left.
constexpr int kCardStartX = 360 * kPixel, kCardGoneX = -360 * kPixel;
// Speed starts at 0 and loses 512 each frame, so after n frames the card has moved 512 · n(n+1)/2
// units: 512, then 1536, then 3072.
constexpr int kCardAccel = 512, kCardStand = 60;
struct CardPlace {
  int y, delay;
};
// Card kinds 1 to 3 pick entries 0 to 2 here, giving the height and the frames waited before
// sliding in.
constexpr CardPlace kCardPlaces[] = {{128 * kPixel, 30}, {256 * kPixel, 45}, {381 * kPixel, 60}};

constexpr int kBannerRow = 0, kCardOwnColumn = 2;  // kind 3 shows its own picture
constexpr int kPlayfieldLeft = 120, kPlayfieldRight = 520, kPictureHeight = 480;

void updateBand(ScreenEffect& r) {
  r.x += kBandStep * r.direction;
  if (r.mirror == 0 && r.x < -kBandEdge) r.x += kBandWrap;
  if (r.mirror == 1 && r.x > kBandEdge) r.x -= kBandWrap;
  // The picture alternates between columns 0 and 1 every 8 frames.
  r.column = (r.counter % 16) / 8;
  if (r.counter < kBandFadeIn) r.alpha = clamp(r.alpha + kBandFadeStep, 255, 0);
  if (r.counter > kBandFadeOut) r.alpha = clamp(r.alpha - kBandFadeStep, 255, 0);
  if (r.counter == kBandLife) r.active = 0;
  r.counter += 1;
}

void slide(ScreenEffect& r) {
  r.speed -= kCardAccel;
  r.x += r.speed;
  r.counter += 1;
}

void updateCard(ScreenEffect& r) {
  switch (r.subState) {
    case 0:
      // The counter counts down from the place's delay and leaves only below zero, so the wait
      // lasts delay + 1 frames.
      r.counter -= 1;
      if (r.counter < 0) {
        r.counter = 0;
        r.subState = 1;
      }
      return;
    case 1:
      slide(r);
      // The card snaps to the centre with a click. Speed is reset so that leaving starts again
      // from rest.
      if (r.x < 0) {
        playSe(se::kMt4);
        r.x = 0;
        r.speed = 0;
        r.counter = 0;
        r.subState = 2;
      }
      return;
    case 2:
      if (r.counter != kCardStand) {
        r.counter += 1;
        return;
      }
      r.counter = 0;
      r.subState = 3;
      [[fallthrough]];  // it starts leaving in the frame the stand ends
    case 3:
      slide(r);
      if (r.x < kCardGoneX) r.active = 0;
      return;
    default: return;
  }
}

void drawBannerRecord(const ScreenEffect& r) {
  // Out-of-range rows or columns and negative images draw nothing.
  if (r.row < 0 || r.row >= kBossMessageRows || r.column < 0 || r.column >= kBossMessageColumns) return;
  const int image = bossMessageImages[r.row][r.column];
  if (image < 0) return;
  // Two frames of four the banner glows: drawn additively.
  const bool glow = runFrame % 4 == 0 || runFrame % 4 == 1;
  plat::setBlendMode(glow ? plat::kBlendAdd : plat::kBlendAlpha, r.alpha);
  // x is measured from the screen centre, hence the +320. The scale is 16.16 fixed point, so
  // 0xFFFF draws just under full size.
  plat::drawRotated(r.x / kPixel + 320, r.y / kPixel, r.scale / 65536.0, r.rotation * kRadiansPerAngle, image, true,
                    r.mirror == 1);
  plat::setBlendMode(plat::kBlendNone, 255);
}

}  // namespace

void clearScreenEffects() {
  for (ScreenEffect& r : screenEffects) r = ScreenEffect{};
}

ScreenEffect* newScreenEffect() {
  for (ScreenEffect& r : screenEffects)
    if (r.active == 0) return &r;
  return nullptr;
}

void showBanner(int kind, int value) {
  if (kind == 0) {
    // Records 0 to 2 form the top row and 3 to 5 the bottom row, starting at x = 200 − 320k
    // pixels. Record 3 starts at −760 and wraps on its first update to 196.
    for (int k = 0; k < kBandRecords; ++k) {
      ScreenEffect* r = newScreenEffect();
      // If the pool fills partway through, the bands already made are kept.
      if (r == nullptr) return;
      const bool top = k < 3;
      *r = ScreenEffect{};
      r->active = 1;
      r->kind = effectKind::band;
      r->x = kBandFirstX - kBandSpacing * k;
      r->y = top ? kBandTopY : kBandBottomY;
      r->direction = top ? 1 : -1;
      r->mirror = top ? 1 : 0;
      r->scale = 0xFFFF;
      r->row = kBannerRow;
    }
    return;
  }
  if (kind < 1 || kind > 3) return;
  ScreenEffect* r = newScreenEffect();
  if (r == nullptr) return;
  const CardPlace& place = kCardPlaces[kind - 1];
  *r = ScreenEffect{};
  r->active = 1;
  r->kind = effectKind::card;
  r->x = kCardStartX;
  r->y = place.y;
  r->row = kind == 3 ? kBannerRow : value;
  r->column = kind == 3 ? kCardOwnColumn : 0;
  r->counter = place.delay;
  r->alpha = 255;
  r->scale = 0xFFFF;
}

void updateScreenEffects() {
  for (ScreenEffect& r : screenEffects) {
    if (r.active == 0) continue;
    if (r.kind == effectKind::band) updateBand(r);
    if (r.kind == effectKind::card) updateCard(r);
    // Every kind from talk upward is treated as a talk balloon.
    if (r.kind >= effectKind::talk) updateTalkBalloon(r);
  }
}

void drawScreenEffects() {
  // The bands and cards belong to the playfield: they pass behind neither
  // side panel. The talk balloons come after them.
  plat::setDrawArea(kPlayfieldLeft, 0, kPlayfieldRight, kPictureHeight);
  for (const ScreenEffect& r : screenEffects)
    if (r.active != 0 && (r.kind == effectKind::band || r.kind == effectKind::card)) drawBannerRecord(r);
  plat::clearDrawArea();
  for (const ScreenEffect& r : screenEffects)
    if (r.active != 0 && r.kind >= effectKind::talk) drawTalkBalloon(r);
}

void showArrivalBanner(BannerCards cards) {
  showBanner(0, 0);
  showBannerCards(cards);
}

void showBannerCards(BannerCards cards) {
  showBanner(1, cards.upper);
  showBanner(2, cards.middle);
  showBanner(3, 0);
}
