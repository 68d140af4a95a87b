#include "platform/options.h"

#include <cstdlib>
#include <string_view>

namespace plat {

namespace {

bool parseInt(const std::string& text, int& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || v < 0 || v > 1000000000L) return false;
  out = static_cast<int>(v);
  return true;
}

// The options that take one word, and where it goes.
std::string* textOption(Options& out, std::string_view arg) {
  const std::pair<std::string_view, std::string*> options[] = {
      {"--root", &out.root},
      {"--input", &out.inputFile},
      {"--trace", &out.traceFile},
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
    auto needValue = [&](std::string_view name) -> const char* {
      if (i + 1 >= argc) {
        error = std::string(name) + " needs a value";
        return nullptr;
      }
      return argv[++i];
    };
    if (arg == "--headless") {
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
      if (colon == std::string::npos || !parseInt(s.substr(0, colon), frame) || colon + 1 >= s.size()) {
        error = "--shot needs N:FILE";
        return false;
      }
      out.shots.emplace_back(frame, s.substr(colon + 1));
    } else if (arg.rfind("--", 0) == 0) {
      error = "unknown option " + std::string(arg);
      return false;
    } else {
      plain.emplace_back(arg);
    }
  }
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
  if (!out.verifyReplayFile.empty() || !out.uploadReplayFile.empty()) out.headless = true;
  // The game compares its whole command line with "fullscreen"; anything else
  // (other words, other case, extra blanks) runs in a window.
  std::string line;
  for (size_t k = 0; k < plain.size(); ++k) line += (k ? " " : "") + plain[k];
  out.fullscreen = (line == "fullscreen");
  return true;
}

}  // namespace plat
