/*
 * Parses the harness's text input script into steps with ascending frames, and finds the step in
 * force at a given frame. Each line gives a frame and a word, each in decimal or 0x hex, followed
 * by key names. A key name becomes a classic scan code through the letter table, key::digit or the
 * named table. The script is built in a local object and moved into `out` only when every line has
 * passed, so a failed parse leaves `out` unchanged.
 */
#include "platform/input_script.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

#include "platform/platform.h"

namespace plat {

namespace {

struct NamedKey {
  const char* name;
  int code;
};

// Several names share a code: ESC and ESCAPE, RETURN and ENTER, BACK and BACKSPACE.
// scanCodeOfKeyName upper-cases a name before it compares it with these entries.
constexpr NamedKey kNamedKeys[] = {
    {"ESC", key::kEscape},     {"ESCAPE", key::kEscape}, {"LSHIFT", key::kLeftShift},
    {"LCTRL", key::kLeftCtrl}, {"RETURN", key::kReturn}, {"ENTER", key::kReturn},
    {"SPACE", key::kSpace},    {"BACK", key::kBack},     {"BACKSPACE", key::kBack},
    {"UP", key::kUp},          {"DOWN", key::kDown},     {"LEFT", key::kLeft},
    {"RIGHT", key::kRight},    {"F1", key::kF1},         {"F2", key::kF2},
    {"F3", key::kF3},          {"F4", key::kF4},         {"F5", key::kF5},
    {"F6", key::kF6},          {"F7", key::kF7},         {"F8", key::kF8},
    {"F9", key::kF9},          {"F10", key::kF10},       {"F11", key::kF11},
    {"F12", key::kF12},        {"LALT", key::kLeftAlt},  {"RALT", key::kRightAlt},
};

// Scan codes of the letters A..Z in the classic keyboard layout.
constexpr int kLetterCodes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                  49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// Rejects an empty token, trailing characters, a range error, negatives and anything above
// INT_MAX, so "2147483648" fails. The caller's character check has already ruled out signs and
// spaces, which strtoll would otherwise accept.
bool parseNumber(const std::string& token, int base, int& out) {
  if (token.empty()) return false;
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(token.c_str(), &end, base);
  if (*end != '\0' || errno != 0 || v < 0 || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

// "0x1F" yields 31. A bare "0x" is only two characters, so it takes the decimal path and fails on
// the 'x'; "-5" fails the digit check.
bool parseWord(const std::string& token, int& out) {
  if (token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) {
    std::string digits = token.substr(2);
    return std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isxdigit(c); }) &&
           parseNumber(digits, 16, out);
  }
  return std::all_of(token.begin(), token.end(), [](unsigned char c) { return std::isdigit(c); }) &&
         parseNumber(token, 10, out);
}

}  // namespace

// A single letter is looked up in kLetterCodes: "z" becomes 'Z', index 25, code 44. A single digit
// goes through key::digit, and longer names go through kNamedKeys.
int scanCodeOfKeyName(std::string_view name) {
  std::string upper(name);
  for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper.size() == 1 && upper[0] >= 'A' && upper[0] <= 'Z') return kLetterCodes[upper[0] - 'A'];
  if (upper.size() == 1 && upper[0] >= '0' && upper[0] <= '9') return key::digit(upper[0] - '0');
  for (const auto& k : kNamedKeys)
    if (upper == k.name) return k.code;
  return -1;
}

// upper_bound finds the first step whose frame is later than `frame`; the step just before it is
// the latest one that has started. With steps at 0, 10 and 30, frame 15 gets the step at 10 and
// frame 30 gets the step at 30. This search needs the ascending order that parseInputScript
// enforces.
const InputStep* InputScript::at(int frame) const {
  // The last step that has started.
  auto it = std::upper_bound(steps.begin(), steps.end(), frame,
                             [](int f, const InputStep& step) { return f < step.frame; });
  return it == steps.begin() ? nullptr : &*std::prev(it);
}

bool parseInputScript(std::string_view text, InputScript& out, std::string& error) {
  InputScript script;
  std::istringstream lines{std::string(text)};
  std::string line;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(lineNo) + ": " + why;
    return false;
  };
  while (std::getline(lines, line)) {
    ++lineNo;
    // A '#' anywhere on a line cuts off the rest of it.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string frameText, wordText, keyName;
    // A skipped line still counts in lineNo, so error line numbers match the file.
    if (!(words >> frameText)) continue;  // blank or comment only
    InputStep step;
    if (!parseWord(frameText, step.frame)) return fail("bad frame " + frameText);
    if (!(words >> wordText)) return fail("missing input word");
    if (!parseWord(wordText, step.word)) return fail("bad input word " + wordText);
    while (words >> keyName) {
      int code = scanCodeOfKeyName(keyName);
      if (code < 0) return fail("unknown key " + keyName);
      step.keys.push_back(code);
    }
    // Frames must strictly increase, so a repeated frame fails too; InputScript::at depends on
    // this order.
    if (!script.steps.empty() && step.frame <= script.steps.back().frame) return fail("frames must increase");
    script.steps.push_back(std::move(step));
  }
  out = std::move(script);
  return true;
}

}  // namespace plat
