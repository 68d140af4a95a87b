// The per-run record: everything one run of the game keeps between frames and
// stages. One static instance, `run`, lives for the whole process. The stage
// position, difficulty and character are scene-flow globals (game_state.h).
#pragma once

#include <array>
#include <cstdint>

constexpr int kEquipmentSlots = 10;
constexpr int kBreakdownRows = 16;
constexpr int kBreakdownColumns = 6;  // hit, gold, enemy, medal, magic, clear
constexpr int kBonusHistory = 32;

enum ScoreCategory { kScoreHit = 0, kScoreGold, kScoreEnemy, kScoreMedal, kScoreMagic, kScoreClear };

struct RunState {
  int32_t score = 0;
  int32_t magic = 0;       // magics in hand
  int32_t magicCap = 0;    // the character's maximum stock
  int32_t magicGauge = 0;  // 0..1279
  int32_t grazeGauge = 0;  // 0..256
  int32_t invincibleTimer = 0;
  int32_t giveUpTimer = 0;
  int32_t extendAccumulator = 0;
  int32_t extendInterval = 1000000;
  int32_t stageMagicCount = 0;
  int32_t scoreRate = 0;         // percent
  int32_t difficultyRate = 10;   // tenths
  int32_t scoreMultiplier = 10;  // tenths, per character
  int32_t continuesLeft = 0;
  int32_t continuesPerRun = 10;
  int32_t noReplaySave = 0;
  int32_t gaveUp = 0;  // 1 once the player gave up (G) in live play
  int32_t takeoverCount = 0;
  std::array<int32_t, kEquipmentSlots> equipment{};
  int32_t stageGold = 0;
  int32_t goldBonus = 0;  // percent
  int32_t moneyEarned = 0;
  int32_t killCount = 0;
  // The stage count the score began at: the run's first stage, or the stage
  // of the last continue (which starts the score and breakdown again).
  int32_t firstStageCount = 1;
  // The four counters handed to the ranking.
  int32_t magicCount = 0;
  int32_t missCount = 0;
  int32_t magicBonusCount = 0;
  int32_t crabMedalCount = 0;
  // Player state kept per run.
  int32_t optionCount = 0;
  int32_t shotCooldown = 0;
  int32_t shotPattern = 0;
  int32_t shotPressState = 0;
  int32_t medalLevel = 0;
  int32_t cancelCombo = 0;
  int32_t cancelTimer = 0;
  // Button-wait gate of the play loop.
  int32_t waitGate = 0;
  int32_t waitGateDelay = 0;
  int32_t waitGateLatch = 0;
  // Per-stage score by category, and the last bonuses awarded.
  int32_t stageBreakdown[kBreakdownRows][kBreakdownColumns] = {};
  int32_t bonusHistory[kBonusHistory] = {};
  int32_t bonusHistoryIndex = 0;
};

extern RunState run;
