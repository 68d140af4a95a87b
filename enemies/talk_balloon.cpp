#include "enemies/talk_balloon.h"

#include <string>

#include "assets/catalogue.h"
#include "combat/player_view.h"
#include "platform/platform.h"
#include "records/save_data.h"
#include "world/angles.h"
#include "world/run_state.h"

namespace {

constexpr int kFall = 512, kRise = 1024;  // slide-in and slide-out accelerations per side
constexpr int kTurn = 32;                 // rotation per frame, angle units
constexpr int kGrow = 4096;               // scale per frame, 16.16
constexpr int kFade = 8;                  // alpha per frame while leaving
constexpr int kHoldFrames = 3;            // frames after the gate before it leaves
constexpr int kLeaveFrames = 60;
constexpr int kGateDelay = 6;
constexpr int kFullScale = 65536, kFullTurn = 1024;

// Sliding in: falls (or rises) faster each frame, turning and growing, and
// stops where it passes its target.
void slideIn(ScreenEffect& r) {
  r.speedY += r.side * kFall;
  r.y += r.speedY;
  r.rotation = clamp(r.rotation + kTurn, kFullTurn - 1, 0);
  r.scale = clamp(r.scale + kGrow, kFullScale, 0);
  r.counter += 1;
  if (r.side * r.targetY < r.side * r.y) {
    playSe(se::kMt4);
    // It rests exactly at the top or the bottom place, fully grown and
    // upright: a line that starts on the far side of its place (a line that
    // comes down, started from the middle) arrives at once rather than
    // falling away off the screen.
    r.y = r.targetY;
    r.rotation = kFullTurn - 1;
    r.scale = kFullScale;
    r.speedY = 0;
    r.counter = 0;
    r.subState = 2;
  }
}

// Standing: the first frame opens the button-wait gate, which holds the
// world (this balloon included) in live play until a fresh press.
void stand(ScreenEffect& r) {
  if (r.counter == 0) {
    run.waitGate = 1;
    run.waitGateDelay = kGateDelay;
    run.waitGateLatch = 1;
  }
  r.counter += 1;
  if (r.counter > kHoldFrames) {
    r.counter = 0;
    r.subState = 3;
  }
}

void slideOut(ScreenEffect& r) {
  r.rotation = (r.rotation + kTurn) % kFullTurn;
  r.scale = clamp(r.scale - kGrow, kFullScale, 0);
  r.alpha = clamp(r.alpha - kFade, kFullScale, 0);
  r.speedY -= r.side * kRise;
  r.y += r.speedY;
  r.counter += 1;
  if (r.counter > kLeaveFrames) r.active = 0;
}

const TalkRecord* lineOf(const ScreenEffect& r) {
  if (r.talkTable < 0 || r.talkTable >= kTalkTables) return nullptr;
  const auto& table = talkTables[r.talkTable];
  if (r.talkLine < 0 || r.talkLine >= static_cast<int>(table.size())) return nullptr;
  return &table[r.talkLine];
}

int speakerImage(int row, int column) {
  if (row < 0 || row >= kBossMessageRows || column < 0 || column >= kBossMessageColumns) return -1;
  return bossMessageImages[row][column];
}

}  // namespace

void showTalk(int position, int key) {
  if (saveData.storyEnabled == 0) return;
  // Character 6 plays as character type 0 and speaks its lines.
  const int table = player.characterType[0];
  if (table < 0 || table >= kTalkTables) return;
  ScreenEffect* r = newScreenEffect();
  if (r == nullptr) return;
  *r = ScreenEffect{};
  r->active = 1;
  r->kind = effectKind::talk;
  r->alpha = 255;
  r->y = sign(position) * (talk::kStartYMiddle - talk::kStartYAbove) + talk::kStartYMiddle;
  r->talkTable = table;
  r->talkLine = -1;
  const auto& lines = talkTables[table];
  for (size_t k = 0; k < lines.size(); ++k) {
    if (lines[k].talk_id != key) continue;
    r->talkLine = static_cast<int32_t>(k);
    r->row = lines[k].speaker_row;
    r->column = lines[k].speaker_column;
    r->speakerShift = lines[k].speaker_shift;
    r->side = lines[k].side;
    plat::trace("talk " + std::to_string(key));
    break;
  }
  // A key no line carries leaves side 0: the balloon never moves, never
  // arrives and shows nothing, so the stage is not held.
  r->targetY = r->side == 1 ? talk::kStopYAbove : talk::kStopYBelow;
}

void updateTalkBalloon(ScreenEffect& r) {
  switch (r.subState) {
    case 0: r.subState = 1; return;
    case 1: slideIn(r); return;
    case 2: stand(r); return;
    case 3: slideOut(r); return;
    default: return;
  }
}

void drawTalkBalloon(const ScreenEffect& r) {
  const TalkRecord* line = lineOf(r);
  if (line == nullptr) return;
  const int y = r.y / 1024 + talk::kCentreDown;
  const int back = bossMessageImages[1][0], frame = bossMessageImages[1][1];
  plat::setBlendMode(plat::kBlendAlpha, clamp(r.alpha - 64, 256, 0));
  if (back >= 0) plat::drawRotated(320, y, 1.0, 0.0, back, true);
  plat::setBlendMode(plat::kBlendAlpha, r.alpha);
  drawTalkText(136, r.y / 1024 + 16, line->talk_text);
  plat::setBlendMode(plat::kBlendAlpha, r.alpha);
  if (frame >= 0) plat::drawRotated(320, y, 1.0, 0.0, frame, true);
  plat::setBlendMode(plat::kBlendAlpha, 255);
  const int speaker = speakerImage(r.row, r.column);
  if (speaker >= 0)
    plat::drawRotated(320 - 128 * r.speakerShift, y + 120 * r.speakerShift, r.scale / 65535.0,
                      r.rotation * kRadiansPerAngle, speaker, true);
  plat::setBlendMode(plat::kBlendNone, 255);
}
