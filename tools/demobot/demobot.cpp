// The attract demo's input search: plays stage 1 in the process and chooses
// the input every few frames by trying candidates from a snapshot of the
// game. Writes the run as the generator's replay source (see
// tools/datagen/replays/replay_source.h), verified by the game's own replay
// verification. How the shipped demo was made is in the README.
//
// Every `step` frames each candidate plan ("this input for `step` frames, then
// that one for `look` frames", fire on or off) is played from the snapshot
// and rated by the points it scores, the options and magic it gains and how
// well the ship keeps to its band low on the screen; a plan that loses a life
// rates worst. If every plan loses one, more follow-ups are tried, then
// magic. From the frames given to --seek-misses on, the k-th miss is sought
// instead (so that the demo ends with the closing sequence): a plan that
// loses a life to a bullet inside the band rates best; the other modes
// ignore hits (2) or look only a few frames ahead without magic (3).
//
//   demobot GAME_DIR --source OUT.txt [--log OUT.log] [--frames N] [--step D]
//           [--look L] [--prefix LOG:N] [--seek-misses F1[,F2[,F3]]]
//           [--mode 1|2|3] [--sloppy-look N]
//   demobot GAME_DIR --check LOG [--idle N]
//
// --prefix plays the first N frames of an earlier --log before searching;
// --check replays a log and prints the score, lives, misses and kills along
// the way.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "combat/player.h"
#include "combat/player_view.h"
#include "tools/demobot/stage_sim.h"
#include "world/object_pool.h"

namespace {

using demobot::simStep;
using demobot::Snapshot;

constexpr uint8_t kDown = 1, kLeft = 2, kRight = 4, kUp = 8, kShot = 16, kMagic = 32, kRapid = 64;
const uint8_t kDirs[9] = {0, kLeft, kRight, kUp, kDown, kLeft | kUp, kRight | kUp, kLeft | kDown, kRight | kDown};
const uint8_t kFollowUps[5] = {0, kLeft, kRight, kUp, kDown};
constexpr int kNever = 1 << 30;

struct Settings {
  std::string gameDir, sourceFile, logFile, prefixFile, checkFile;
  int prefixFrames = 0, checkIdle = 0;
  int frames = 6000, step = 4, look = 40;
  int seekAt[3] = {kNever, kNever, kNever};
  int mode = 2;
  int sloppyLook = 6;
};

// The search's state. It lives on the heap: restoring a snapshot rewrites
// every static of the program.
struct Search {
  Settings s;
  int yLow = 300, yHigh = 420;
  bool seeking = false;
  std::vector<uint8_t> log;
  std::vector<int> lastState = std::vector<int>(kEnemyCapacity);
  int kills = 0;
  Snapshot snap;
  struct Plan {
    uint8_t first;  // for `step` frames
    uint8_t then;   // for `look` frames
  };
  std::vector<Plan> plans;
  uint8_t previous = kRapid;
};

// While a miss is sought the shot button is tapped (two frames held, two
// released) instead of the rapid button: fresh presses cut the invincibility short.
uint8_t withFire(const Search& b, uint8_t w, int frame) {
  if (!b.seeking || b.s.mode == 3 || !(w & kRapid)) return w;
  w &= ~kRapid;
  return (frame / 2) % 2 == 0 ? uint8_t(w | kShot) : w;
}

void countKills(Search& b) {
  PoolView enemies{enemyPool};
  for (int slot = 0; slot < kEnemyCapacity; ++slot) {
    const int state = enemies.state[slot];
    if (state == 3 && b.lastState[slot] != 3 && enemyPool.field[field::hitFlash][slot] == 128) ++b.kills;
    b.lastState[slot] = state;
  }
}

double position(const Search& b) {
  const int y = player.y[0] / 1024, x = player.x[0] / 1024;
  double v = 0;
  if (y < b.yLow) v -= (b.yLow - y) * 20.0;
  if (y > b.yHigh) v -= (y - b.yHigh) * 20.0;
  if (x < -160) v -= (-160 - x) * 20.0;
  if (x > 160) v -= (x - 160) * 20.0;
  return v;
}

// Plays a plan from the snapshot and rates it.
double rollout(const Search& b, const Search::Plan& p) {
  b.snap.restore();
  const int misses = run.missCount, score = run.score, options = run.optionCount, magic = run.magic;
  const int look = b.seeking && b.s.mode == 3 ? b.s.sloppyLook : b.s.look;
  for (int f = 0; f < b.s.step + look; ++f) {
    uint8_t w = f < b.s.step ? p.first : p.then;
    if (f > 0 && f < b.s.step) w &= ~kMagic;
    simStep(withFire(b, w, runFrame + 1));
    if (run.missCount != misses && !(b.seeking && b.s.mode == 2))
      // A sought miss must come from a bullet down in the ship's band, not
      // from flying into an enemy up the screen.
      return b.seeking && b.s.mode == 1 && player.y[0] / 1024 >= b.yLow ? 1e9 - f * 1e5 : -1e9 + f * 1e5;
    if (stageOver) break;
  }
  return (run.score - score) + 3000.0 * (run.optionCount - options) + 20000.0 * (run.magic - magic) + position(b);
}

// Rates every plan; keeps the first of the best.
void choose(const Search& b, double& best, uint8_t& word) {
  for (const Search::Plan& p : b.plans) {
    const double turn = (p.first & 15) != (b.previous & 15) ? 60 : 0;
    const double fire = (p.first & kRapid) ? 30 : 0;
    const double value = rollout(b, p) - turn + fire;
    if (value > best) best = value, word = p.first;
  }
}

std::vector<uint8_t> readLog(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", file.c_str());
    std::exit(2);
  }
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void step(Search& b, uint8_t w) {
  b.log.push_back(w);
  const int misses = run.missCount;
  simStep(w);
  countKills(b);
  if (run.missCount != misses)
    std::printf("miss at frame %zu (runFrame %d), lives %d\n", b.log.size(), runFrame, player.lives[0]);
}

void search(Search& b) {
  const auto start = std::chrono::steady_clock::now();
  if (!b.s.prefixFile.empty()) {
    const std::vector<uint8_t> prefix = readLog(b.s.prefixFile);
    for (int n = 0; n < b.s.prefixFrames && n < static_cast<int>(prefix.size()); ++n) step(b, prefix[n]);
    b.previous = b.log.empty() ? kRapid : b.log.back();
  }
  while (!stageOver && static_cast<int>(b.log.size()) < b.s.frames) {
    // The k-th miss is sought from frame seekAt[k] on.
    b.seeking = run.missCount < 3 && static_cast<int>(b.log.size()) >= b.s.seekAt[run.missCount];
    if (b.seeking && b.s.mode == 2) b.yLow = 200, b.yHigh = 320;
    b.snap.take();
    double best = -1e18;
    uint8_t word = kRapid;
    b.plans.clear();
    for (uint8_t d : kDirs)
      for (uint8_t fire : {kRapid, uint8_t(0)})
        for (uint8_t then : {uint8_t(0), d}) b.plans.push_back({uint8_t(d | fire), uint8_t(then | kRapid)});
    choose(b, best, word);
    if (best < -1e8 && !b.seeking) {
      b.plans.clear();
      for (uint8_t d : kDirs)
        for (uint8_t fire : {kRapid, uint8_t(0)})
          for (uint8_t then : kDirs) b.plans.push_back({uint8_t(d | fire), uint8_t(then | kRapid)});
      choose(b, best, word);
    }
    if (best < -1e8 && !b.seeking && run.magic > 0 && player.magicActive[0] == 0) {
      b.plans.clear();
      for (uint8_t d : kDirs)
        for (uint8_t then : kFollowUps) b.plans.push_back({uint8_t(d | kMagic | kRapid), uint8_t(then | kRapid)});
      choose(b, best, word);
    }
    b.snap.restore();
    b.previous = word;
    for (int f = 0; f < b.s.step && !stageOver; ++f) {
      // Magic is one press: only its first frame holds the button.
      const uint8_t w = withFire(b, f == 0 ? word : uint8_t(word & ~kMagic), runFrame + 1);
      step(b, w);
      if (w & kMagic) std::printf("magic at frame %zu\n", b.log.size());
    }
    if (b.log.size() % 600 < static_cast<size_t>(b.s.step))
      std::printf("frame %zu score %d lives %d magic %d options %d kills %d  (%.0f s)\n", b.log.size(), run.score,
                  player.lives[0], run.magic, run.optionCount, b.kills,
                  std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    std::fflush(stdout);
  }
  std::printf("end: frames %zu runFrame %d score %d lives %d misses %d kills %d stageOver %d stageState %d\n",
              b.log.size(), runFrame, run.score, player.lives[0], run.missCount, b.kills, stageOver, stageState);
}

std::string wordName(uint8_t w) {
  static const std::pair<uint8_t, const char*> kNames[] = {{kDown, "down"},  {kLeft, "left"}, {kRight, "right"},
                                                           {kUp, "up"},      {kShot, "shot"}, {kMagic, "magic"},
                                                           {kRapid, "rapid"}};
  if (w == 0) return "-";
  std::string out;
  for (const auto& [bit, name] : kNames)
    if (w & bit) out += (out.empty() ? "" : "+") + std::string(name);
  return out;
}

// The replay source of the run: header, then the log as run-length lines.
std::string sourceText(const Search& b, int score, const std::string& command) {
  std::ostringstream out;
  out << "# The attract demo the title plays after a while without input (replay slot 0):\n"
      << "# stage 1 on Normal with the first character, " << b.log.size() << " frames.\n"
      << "# Written by tools/demobot:\n#   " << command << "\n"
      << "# Header: see tools/datagen/replays/replay_source.h. Then the log: \"FRAMES\n"
      << "# WORD\" holds WORD for FRAMES run frames from the run's first one on.\n"
      << "slot 0\nname DEMO\ncharacter " << demobot::kCharacter << "\nmode " << demobot::kMode << "\nscore " << score
      << "\ndate 2024 6 1\n\nlog\n";
  for (size_t i = 0; i < b.log.size();) {
    size_t j = i;
    while (j < b.log.size() && b.log[j] == b.log[i]) ++j;
    out << (j - i) << " " << wordName(b.log[i]) << "\n";
    i = j;
  }
  return out.str();
}

void check(const Settings& s) {
  const std::vector<uint8_t> log = readLog(s.checkFile);
  demobot::simStart(s.gameDir);
  auto b = std::make_unique<Search>();
  size_t n = 0;
  for (; n < log.size() + s.checkIdle && !stageOver; ++n) {
    simStep(n < log.size() ? log[n] : 0);
    countKills(*b);
    if (n + 1 == 2700 || (n + 1) % 1200 == 0)
      std::printf("frame %zu: score %d lives %d misses %d kills %d magic %d\n", n + 1, run.score, player.lives[0],
                  run.missCount, b->kills, run.magic);
  }
  std::printf("end frame %zu (runFrame %d): score %d lives %d misses %d kills %d stageOver %d\n", n, runFrame,
              run.score, player.lives[0], run.missCount, b->kills, stageOver);
}

[[noreturn]] void usage() {
  std::fprintf(stderr,
               "usage: demobot GAME_DIR --source OUT.txt [--log OUT.log] [--frames N] [--step D] [--look L]\n"
               "               [--prefix LOG:N] [--seek-misses F1[,F2[,F3]]] [--mode 1|2|3] [--sloppy-look N]\n"
               "       demobot GAME_DIR --check LOG [--idle N]\n");
  std::exit(2);
}

int number(const char* text) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (!*text || *end || v < 0 || v > kNever) usage();
  return static_cast<int>(v);
}

Settings parse(int argc, char** argv) {
  if (argc < 3) usage();
  Settings s;
  s.gameDir = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) usage();
    const char* value = argv[++i];
    if (arg == "--source") {
      s.sourceFile = value;
    } else if (arg == "--log") {
      s.logFile = value;
    } else if (arg == "--check") {
      s.checkFile = value;
    } else if (arg == "--idle") {
      s.checkIdle = number(value);
    } else if (arg == "--frames") {
      s.frames = number(value);
    } else if (arg == "--step") {
      s.step = std::max(1, number(value));
    } else if (arg == "--look") {
      s.look = number(value);
    } else if (arg == "--mode") {
      s.mode = number(value);
    } else if (arg == "--sloppy-look") {
      s.sloppyLook = number(value);
    } else if (arg == "--prefix") {
      const std::string v = value;
      const size_t colon = v.rfind(':');
      if (colon == std::string::npos) usage();
      s.prefixFile = v.substr(0, colon);
      s.prefixFrames = number(v.substr(colon + 1).c_str());
    } else if (arg == "--seek-misses") {
      std::istringstream in(value);
      std::string part;
      for (int k = 0; k < 3 && std::getline(in, part, ','); ++k) s.seekAt[k] = number(part.c_str());
    } else {
      usage();
    }
  }
  if (s.checkFile.empty() && s.sourceFile.empty() && s.logFile.empty()) usage();
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  const Settings settings = parse(argc, argv);
  if (!settings.checkFile.empty()) {
    check(settings);
    return 0;
  }
  std::string command = "demobot GAME_DIR";
  for (int i = 2; i < argc; ++i) command += std::string(" ") + argv[i];
  demobot::simStart(settings.gameDir);
  auto b = std::make_unique<Search>();
  b->s = settings;
  search(*b);
  const int searched = run.score;
  if (!settings.logFile.empty()) {
    std::ofstream(settings.logFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(b->log.data()), static_cast<std::streamsize>(b->log.size()));
  }
  // The game's own verification of the run found: its score is the demo's.
  auto demo = std::make_unique<ReplayRecord>(emptyReplay());
  demo->gameMode = demobot::kMode;
  demo->character = demobot::kCharacter;
  std::copy(b->log.begin(), b->log.end(), demo->inputLog.begin() + kRunFrameStart + 1);
  const ReplayVerdict verdict = verifyReplay(*demo);
  std::printf("verified: score %d, %d frames\n", verdict.replayed, verdict.frames);
  if (verdict.replayed != searched || verdict.frames != static_cast<int>(b->log.size()))
    std::printf("note: played as a replay, the run ends otherwise than the search left it\n");
  if (!settings.sourceFile.empty()) {
    std::ofstream(settings.sourceFile) << sourceText(*b, verdict.replayed, command);
  }
  return 0;
}
