// Command-line options of the game executable, parsed in one place.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace plat {

struct Options {
  bool fullscreen = false;                         // the whole command line is exactly "fullscreen"
  bool headless = false;                           // no window, no audio, virtual 17 ms clock
  std::string root;                                // game folder (default: the executable's folder)
  std::string inputFile;                           // scripted input
  bool debug = false;                              // start with the play loop's debug mode on
  int frames = -1;                                 // stop after this many frame ends (-1: never)
  std::vector<std::pair<int, std::string>> shots;  // frame end -> BMP file
  std::string traceFile;                           // scene trace
  std::string frameTimesFile;                      // per frame: the milliseconds of work apart from the pacing wait
  // Headless only: the frames that no --shot saves are not drawn onto the
  // picture (nobody sees them), which makes long scripted runs quick.
  bool drawShotsOnly = false;
  std::string inputLogFile;  // game path the run's input log is written to at each stage end
  std::string replayFile;    // game path of a replay played straight away (no splash, no title)
  // Game path of a replay played through as fast as possible to check its
  // score: headless, and without pictures (nothing is drawn or decoded).
  std::string verifyReplayFile;
  // Game path of a replay sent to the score server (save\url.txt) for
  // verification; the verdict is printed. Headless, no run is played.
  std::string uploadReplayFile;
  bool help = false;     // --help or -h: print the usage and leave
  bool version = false;  // --version: print the name and version and leave
};

// The usage text listing every option (ends with a newline).
const char* usageText();
// "velkaro VERSION", the line --version prints (no newline).
const char* versionText();

// Parses argv. On an unknown or malformed option writes a message to `error`
// and returns false. Words that do not start with '-' are the classic command
// line (see `fullscreen`); a word starting with '-' must be a known option.
bool parseOptions(int argc, char** argv, Options& out, std::string& error);

}  // namespace plat
