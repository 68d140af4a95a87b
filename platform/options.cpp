/*
 * Turns the command line into an Options record and supplies the help and version texts.
 * parseOptions reads the words once, left to right: flags are set directly, textOption names the
 * string field a word-taking option fills, and parseInt checks numbers. Words not starting with
 * '-' are collected aside. After the loop it rejects conflicting replay options, forces headless
 * for verification and upload, and derives fullscreen from the collected words. It stops at the
 * first error, so `out` may be left partly filled.
 */
#include "platform/options.h"

#include <cstdlib>
#include <string_view>

#ifndef VELKARO_VERSION
// A build that does not define the version gets "0", so versionText reads "velkaro 0".
#define VELKARO_VERSION "0"
#endif

namespace plat {

const char* usageText() {
  return "usage: velkaro [fullscreen] [OPTION]...\n"
         "Velkaro４ Hollowfen, a vertical-scrolling shoot-'em-up.\n"
         "\n"
         "  fullscreen            start in full screen (only this exact word; anything else\n"
         "                        gives a window)\n"
         "  -h, --help            print this help and leave\n"
         "      --version         print the name and version and leave\n"
         "      --root DIR        the game folder: its data, and save/ for settings, records,\n"
         "                        replays and screenshots\n"
         "\n"
         "For testing and development:\n"
         "      --headless        no window and no audio device; drawing goes to an off-screen\n"
         "                        picture and the clock advances 17 ms per frame\n"
         "      --input FILE      scripted input: lines FRAME WORD [KEY ...]\n"
         "      --debug           start with the play loop's debug mode on\n"
         "      --frames N        after N frame ends, shut down as closing the window does\n"
         "      --shot N:FILE     at frame end N, save the picture as a BMP (repeatable)\n"
         "      --draw-shots-only headless: draw only the frames that --shot saves\n"
         "      --trace FILE      write one line per scene entered, music started, stage end\n"
         "      --frame-times FILE\n"
         "                        write one line per frame: its number, the milliseconds spent\n"
         "                        on work (update, draw, present) apart from the pacing wait,\n"
         "                        and the processor milliseconds of that work\n"
         "      --input-log FILE  at each stage end, write the run's input log to FILE (a path\n"
         "                        inside the game folder)\n"
         "      --replay FILE     play the replay FILE (a path inside the game folder) and leave\n"
         "      --verify-replay FILE\n"
         "                        replay FILE without window, sound or pictures; exit 0 when\n"
         "                        the score matches, 1 when it differs, 2 when unreadable\n"
         "      --upload-replay FILE\n"
         "                        send the replay FILE to the score server of save/url.txt for\n"
         "                        verification and print its verdict; exit 0 verified,\n"
         "                        1 rejected, 2 when the server could not be asked\n"
         "\n"
         "Without --root, the game reads its data beside the executable, or when installed from\n"
         "../share/velkaro, and then keeps its save/ folder in $XDG_DATA_HOME/velkaro\n"
         "(~/.local/share/velkaro).\n";
}

const char* versionText() { return "velkaro " VELKARO_VERSION; }

namespace {

// Accepts a decimal whole number in 0..1000000000, so the cast to int cannot overflow. strtol
// skips leading blanks and takes a '+', so " 5" and "+5" pass while "", "-3" and "12x" fail. `out`
// is written only on success.
bool parseInt(const std::string& text, int& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 10);
  // A non-null end must be the terminator, so trailing characters make the number fail.
  if (*end != '\0' || v < 0 || v > 1000000000L) return false;
  out = static_cast<int>(v);
  return true;
}

// The options that take one word, and where it goes.
std::string* textOption(Options& out, std::string_view arg) {
  // Names are matched exactly, so "--root=DIR" is not found here and ends as an unknown option.
  // Returning the field's address lets the caller store the value without knowing which option it
  // was.
  const std::pair<std::string_view, std::string*> options[] = {
      {"--root", &out.root},
      {"--input", &out.inputFile},
      {"--trace", &out.traceFile},
      {"--frame-times", &out.frameTimesFile},
      {"--input-log", &out.inputLogFile},
      {"--replay", &out.replayFile},
      {"--verify-replay", &out.verifyReplayFile},
      {"--upload-replay", &out.uploadReplayFile},
  };
  for (const auto& [name, value] : options)
    if (arg == name) return value;
  return nullptr;
}

}  // namespace

bool parseOptions(int argc, char** argv, Options& out, std::string& error) {
  std::vector<std::string> plain;  // words that are not harness options
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Takes the next word whatever it is and advances i past it, so "--root --debug" sets root to
    // "--debug". At the last word it sets the error instead.
    auto needValue = [&](std::string_view name) -> const char* {
      if (i + 1 >= argc) {
        error = std::string(name) + " needs a value";
        return nullptr;
      }
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") {
      out.help = true;
    } else if (arg == "--version") {
      out.version = true;
    } else if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--draw-shots-only") {
      out.drawShotsOnly = true;
    } else if (arg == "--debug") {
      out.debug = true;
    } else if (std::string* value = textOption(out, arg)) {
      const char* v = needValue(arg);
      if (!v) return false;
      *value = v;
    } else if (arg == "--frames") {
      const char* v = needValue("--frames");
      if (!v) return false;
      if (!parseInt(v, out.frames)) {
        error = "--frames needs a number";
        return false;
      }
    } else if (arg == "--shot") {
      const char* v = needValue("--shot");
      if (!v) return false;
      std::string s = v;
      auto colon = s.find(':');
      int frame = 0;
      // "120:a.bmp" gives frame 120 and file "a.bmp". "120:" fails for the empty file and ":a.bmp"
      // for the empty number. Each --shot appends, so several frames can be saved.
      if (colon == std::string::npos || !parseInt(s.substr(0, colon), frame) || colon + 1 >= s.size()) {
        error = "--shot needs N:FILE";
        return false;
      }
      out.shots.emplace_back(frame, s.substr(colon + 1));
    } else if (arg.size() > 1 && arg[0] == '-') {
      error = "unknown option " + std::string(arg);
      return false;
    } else {
      plain.emplace_back(arg);
    }
  }
  // These checks run after the loop, so the order of the options on the command line does not
  // matter.
  if (!out.replayFile.empty() && !out.verifyReplayFile.empty()) {
    error = "--replay and --verify-replay exclude each other";
    return false;
  }
  // Verification plays without a window, sound or pictures, to the run's end:
  // stopped early, its exit code would say nothing.
  if (!out.verifyReplayFile.empty() && out.frames >= 0) {
    error = "--verify-replay plays the whole run: it takes no --frames";
    return false;
  }
  if (!out.uploadReplayFile.empty() && (!out.replayFile.empty() || !out.verifyReplayFile.empty())) {
    error = "--upload-replay plays nothing: it takes neither --replay nor --verify-replay";
    return false;
  }
  // Set after the loop, so neither mode needs --headless written out.
  if (!out.verifyReplayFile.empty() || !out.uploadReplayFile.empty()) out.headless = true;
  // The game compares its whole command line with "fullscreen"; anything else
  // (other words, other case, extra blanks) runs in a window.
  std::string line;
  // Plain words are joined with single spaces, so "fullscreen" alone matches while "fullscreen
  // fullscreen" does not; otherwise the words are unused.
  for (size_t k = 0; k < plain.size(); ++k) line += (k ? " " : "") + plain[k];
  out.fullscreen = (line == "fullscreen");
  return true;
}

}  // namespace plat
