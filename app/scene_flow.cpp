/*
 * Parses the command line and picks one path through the game. A parse error ends with 2 and the
 * usage text, help and version print and end with 0, and a failed start-up returns -1. After
 * start-up, the verify, upload and replay modes each end the process through plat::exitGame before
 * the title loop is reached.
 */
#include "app/scene_flow.h"

#include <cstdio>
#include <cstring>

#include "app/replay_runs.h"
#include "app/scenes.h"
#include "app/startup.h"
#include "platform/frame_end.h"
#include "platform/platform.h"

const int32_t kStageOrder[kStageOrderRows][kStageOrderColumns] = {
    {1, 2, 99, 4, 5, 6, 99},  // normal run
    {1, 99, 0, 0, 0, 0, 0},   // score attack of stage 1 ..
    {2, 99, 0, 0, 0, 0, 0},  {3, 99, 0, 0, 0, 0, 0}, {4, 99, 0, 0, 0, 0, 0},
    {5, 99, 0, 0, 0, 0, 0},  {6, 99, 0, 0, 0, 0, 0},  // .. stage 6
    {0, 0, 0, 0, 0, 0, 0},
};

namespace {

constexpr CharacterValues kCharacters[7] = {
    {4000, 2000, 0, 5, 10}, {7000, 4500, 1, 5, 10}, {6000, 1500, 2, 4, 10}, {5000, 2000, 3, 3, 10},
    {3400, 1500, 4, 2, 10}, {6000, 1500, 5, 5, 1},  {6000, 1500, 0, 5, 1},
};

}  // namespace

// An index outside 0..6 falls back to the first entry, so characterValues(9) gives kCharacters[0].
const CharacterValues& characterValues(int c) { return kCharacters[(c >= 0 && c <= 6) ? c : 0]; }

int gameMain(int argc, char** argv) {
  plat::Options options;
  std::string error;
  if (!plat::parseOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "velkaro: %s\n%s", error.c_str(), plat::usageText());
    return 2;
  }
  if (options.help) {
    std::fputs(plat::usageText(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("%s\n", plat::versionText());
    return 0;
  }
  if (startUp(options) != 0) return -1;
  // Verification is checked first, so it wins when several file options are given.
  if (!options.verifyReplayFile.empty()) {
    const int verdict = verifyReplayFile(options.verifyReplayFile);
    plat::exitGame(verdict);
  }
  if (!options.uploadReplayFile.empty()) plat::exitGame(uploadReplayFile(options.uploadReplayFile));
  if (!options.replayFile.empty()) playReplayFile(options.replayFile);
  titleLoop();  // never returns: the game ends through plat::exitGame()
  plat::exitGame();
}
