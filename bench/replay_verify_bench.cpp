// Replay verification (--verify-replay) in the process: the game started as a
// verifying run does (no picture, nothing decoded or drawn, no pacing), then
// whole runs played from their replays. Reports the time per run and how
// many times faster than real time (60 frames a second) it plays:
//   demo        the shipped attract demo (stage 1 until its last life is lost)
//   whole stage stage 1 from its start through the boss to the tally, firing
//               all the time with the debug switch that keeps the ship from
//               being hit (the switch is no input, so such a run is only a
//               measure, not a replay that verifies)
// Start-up, which a verification pays once, is measured on its own.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/replay_runs.h"
#include "app/startup.h"
#include "platform/platform.h"
#include "records/replay/input_log.h"
#include "records/replay/replay_file.h"
#include "world/game_state.h"

namespace {

constexpr double kFramesPerSecond = 60.0;

plat::Options verifyingOptions() {
  plat::Options options;
  options.root = VELKARO_GAME_DIR;
  options.verifyReplayFile = "save\\replay_00.dat";
  options.headless = true;
  return options;
}

bool startVerifying(benchmark::State& state) {
  if (startUp(verifyingOptions()) != 0) {
    state.SkipWithError("start-up failed");
    return false;
  }
  return true;
}

double cpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Plays `record` once per iteration and reports how many times faster than
// real time it played: by the clock on the wall, and by the processor time
// the run took (what the machine can do when no other work shares it).
void playRuns(benchmark::State& state, const ReplayRecord& record) {
  int64_t frames = 0;
  double wall = 0, cpu = 0;
  ReplayVerdict verdict;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double startCpu = cpuSeconds();
    verdict = verifyReplay(record);
    cpu += cpuSeconds() - startCpu;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    frames += verdict.frames;
  }
  const double played = frames / kFramesPerSecond;
  state.counters["frames"] = static_cast<double>(verdict.frames);
  state.counters["score"] = static_cast<double>(verdict.replayed);
  state.counters["stage_state"] = stageEnds.empty() ? -1 : stageEnds.back().state;
  state.counters["x_real_time"] = wall > 0 ? played / wall : 0;
  state.counters["x_real_time_cpu"] = cpu > 0 ? played / cpu : 0;
}

void BM_VerifyStartUp(benchmark::State& state) {
  for (auto _ : state) {
    if (startUp(verifyingOptions()) != 0) {
      state.SkipWithError("start-up failed");
      return;
    }
    plat::shutdown();
  }
}
BENCHMARK(BM_VerifyStartUp)->Unit(benchmark::kMillisecond);

void BM_VerifyAttractDemo(benchmark::State& state) {
  if (!startVerifying(state)) return;
  auto demo = std::make_unique<ReplayRecord>();
  if (readReplay(0, *demo).status != ReplayStatus::ok) {
    state.SkipWithError("no attract demo in the generated data");
  } else {
    playRuns(state, *demo);
  }
  plat::shutdown();
}
BENCHMARK(BM_VerifyAttractDemo)->Unit(benchmark::kMillisecond);

void BM_VerifyWholeStage1(benchmark::State& state) {
  if (!startVerifying(state)) return;
  auto record = std::make_unique<ReplayRecord>(emptyReplay());
  record->gameMode = 3;  // the score attack of stage 1: the run ends after its tally
  for (int frame = kRunFrameStart + 1; frame < kInputLogLength; ++frame) record->inputLog[frame] = 16;
  debugState.noHit = 1;
  playRuns(state, *record);
  debugState.noHit = 0;
  plat::shutdown();
}
BENCHMARK(BM_VerifyWholeStage1)->Unit(benchmark::kMillisecond);

}  // namespace
