/*
 * Turns the line-based replay source text into a ReplaySource. parseReplaySource resets the
 * output, cuts the text at '\n' and hands each line, with its 1-based number, to a Parser, then
 * calls finish. The Parser strips '#' comments and splits each line into words. Until the "log"
 * key it sets header fields; after it, every non-empty line is a run-length input line written
 * from kFirstRunFrame on. Any fault throws std::runtime_error naming the source and line; finish
 * needs the log key and computes the checksum, so it must run after every line.
 */
#include "tools/datagen/replays/replay_source.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

namespace gen::replays {
namespace {

// The first frame a run updates.
constexpr size_t kFirstRunFrame = kRunFrameStart + 1;

// One name usable in a log word and the bit it sets in the input byte.
struct InputName {
  std::string_view name;
  int bit;
};
constexpr InputName kInputNames[] = {{"down", 1},  {"left", 2},   {"right", 4}, {"up", 8},
                                     {"shot", 16}, {"magic", 32}, {"rapid", 64}};

// Splits on spaces, tabs and CR, so CR LF sources parse like LF ones; runs of separators give no
// empty words, e.g. "  score\t12\r" gives {"score", "12"}.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

class Parser {
 public:
  Parser(std::string_view what, ReplaySource& out) : what_(what), out_(out) {}

  void line(int lineNumber, std::string_view text) {
    number_ = lineNumber;
    if (const size_t hash = text.find('#'); hash != std::string_view::npos) text = text.substr(0, hash);
    const std::vector<std::string_view> w = words(text);
    if (w.empty()) return;
    // Once "log" is seen there is no way back to header keys: a later "score 12" fails, because
    // "score" is not a number.
    if (inLog_) return logLine(w);
    ReplayRecord& r = out_.record;
    const std::string_view key = w[0];
    if (key == "log") {
      expectCount(w, 1);
      inLog_ = true;
    } else if (key == "slot") {
      out_.slot = valueOf(w, 0, 8);
    } else if (key == "name") {
      expectCount(w, 2);
      // The length is counted in bytes, so a multi-byte UTF-8 character uses up more than one of
      // the allowed places.
      if (w[1].size() > kReplayNameBytes - 1) fail("a name has at most 7 characters");
      setReplayPlayerName(r, std::string(w[1]));
    } else if (key == "character") {
      r.character = valueOf(w, 0, 6);
    } else if (key == "mode") {
      r.gameMode = valueOf(w, 0, 8);
    } else if (key == "score") {
      r.score = valueOf(w, 0, 2147483647);
    } else if (key == "takeovers") {
      r.takeoverCount = valueOf(w, 0, 2147483647);
    } else if (key == "date") {
      expectCount(w, 4);
      r.year = number(w[1], 0, 9999);
      r.month = number(w[2], 1, 12);
      r.day = number(w[3], 1, 31);
    } else if (key == "equipment") {
      expectCount(w, 1 + kReplayEquipment);
      for (int i = 0; i < kReplayEquipment; ++i) r.equipment[i] = number(w[1 + i], 0, 255);
    } else {
      fail("unknown key '" + std::string(key) + "'");
    }
  }

  void finish() {
    if (!inLog_) fail("no log");
    out_.record.checksum = replayChecksum(out_.record);
  }

 private:
  void logLine(const std::vector<std::string_view>& w) {
    expectCount(w, 2);
    // The frame count is range-checked first, so the sum on the next line cannot grow past the log
    // size plus kReplayLogBytes.
    const int frames = number(w[0], 1, static_cast<int>(kReplayLogBytes));
    const uint8_t word = wordOf(w[1]);
    // Frames start at kFirstRunFrame, so fewer than kReplayLogBytes are usable; bytes never
    // written keep the value emptyReplay gave them.
    if (frame_ + frames > kReplayLogBytes) fail("the log is longer than a replay holds");
    for (int k = 0; k < frames; ++k) out_.record.inputLog[frame_++] = word;
  }

  // "left+up+rapid" gives 2|8|64 = 74; "left+left" fails as a repeat, "+left" fails on its empty
  // first name, and "left+" fails on the trailing '+'.
  uint8_t wordOf(std::string_view text) {
    if (text == "-") return 0;
    int word = 0;
    while (!text.empty()) {
      const size_t plus = text.find('+');
      const std::string_view name = text.substr(0, plus);
      int bit = 0;
      for (const InputName& n : kInputNames)
        if (n.name == name) bit = n.bit;
      if (bit == 0 || (word & bit)) fail("bad input word '" + std::string(text) + "'");
      word |= bit;
      text = plus == std::string_view::npos ? std::string_view() : text.substr(plus + 1);
      if (plus != std::string_view::npos && text.empty()) fail("input word ends in '+'");
    }
    return static_cast<uint8_t>(word);
  }

  int valueOf(const std::vector<std::string_view>& w, int low, int high) {
    expectCount(w, 2);
    return number(w[1], low, high);
  }

  int number(std::string_view text, int low, int high) {
    int value = 0;
    // from_chars takes no leading '+' or space, and the end check rejects trailing text such as
    // "12x"; a value too big for int comes back as an error too.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
      fail("'" + std::string(text) + "' is not a number in " + std::to_string(low) + ".." + std::to_string(high));
    return value;
  }

  void expectCount(const std::vector<std::string_view>& w, size_t count) {
    // w is never empty here, because line returns early on a blank line; count - 1 is the number
    // of values after the key.
    if (w.size() != count) fail("'" + std::string(w[0]) + "' takes " + std::to_string(count - 1) + " value(s)");
  }

  [[noreturn]] void fail(const std::string& why) const {
    throw std::runtime_error(std::string(what_) + " line " + std::to_string(number_) + ": " + why);
  }

  std::string_view what_;
  ReplaySource& out_;
  int number_ = 0;
  bool inLog_ = false;
  // The next log byte to write; each log line moves it on by its frame count.
  size_t frame_ = kFirstRunFrame;
};

}  // namespace

void parseReplaySource(std::string_view text, std::string_view what, ReplaySource& out) {
  // The output is reset, so nothing from an earlier parse into the same object survives;
  // replays_gen reuses one ReplaySource for every file.
  out.slot = 0;
  out.record = emptyReplay();
  Parser parser(what, out);
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    parser.line(++number, text.substr(0, end));
    // A last line without '\n' is still parsed, and a trailing '\n' leaves empty text, so no extra
    // line is read.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  parser.finish();
}

}  // namespace gen::replays
