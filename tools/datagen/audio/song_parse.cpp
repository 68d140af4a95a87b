// Reads the song text format (see sources/music/README.md).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/datagen/audio/song.h"

namespace gen::audio {

namespace {

// A parsed chord symbol with a root pitch class from 0 to 11 and the quality's semitone offsets
// above it. A default Chord (root -1) stands for no chord, and chordTones gives nothing for it.
struct Chord {
  int root = -1;  // pitch class, -1 = no chord
  int bass = -1;  // pitch class of a slash bass, -1 = the root
  std::vector<int> intervals;
};

// Only the first count entries of intervals are used, and the zeros padding the rest are ignored.
struct ChordQuality {
  std::string_view name;
  std::array<int, 4> intervals;
  int count;
};

// Longest names first so "m7" is not read as "m" followed by junk.
constexpr ChordQuality kQualities[] = {
    {"maj7", {0, 4, 7, 11}, 4}, {"m7b5", {0, 3, 6, 10}, 4}, {"7sus4", {0, 5, 7, 10}, 4}, {"dim7", {0, 3, 6, 9}, 4},
    {"add9", {0, 4, 7, 14}, 4}, {"sus4", {0, 5, 7, 0}, 3},  {"sus2", {0, 2, 7, 0}, 3},   {"dim", {0, 3, 6, 0}, 3},
    {"aug", {0, 4, 8, 0}, 3},   {"m7", {0, 3, 7, 10}, 4},   {"m6", {0, 3, 7, 9}, 4},     {"m9", {0, 3, 7, 14}, 4},
    {"7", {0, 4, 7, 10}, 4},    {"6", {0, 4, 7, 9}, 4},     {"5", {0, 7, 0, 0}, 2},      {"m", {0, 3, 7, 0}, 3},
    {"", {0, 4, 7, 0}, 3},
};

// Each lane is indexed by Drum id. An empty lane plays nothing.
struct DrumPattern {
  std::array<std::string, DrumCount> lanes;
};

// chordAt holds one chord per grid step (bars times stepsPerBar entries). lines keeps each track's
// raw text until an order line emits it. line is the source line that errors name during that
// emission.
struct Section {
  int bars = 0;
  std::vector<Chord> chordAt;                      // one per step
  std::vector<std::pair<int, std::string>> lines;  // track index, content
  int line = 0;
};

// run reads the text line by line into song_ and keeps patterns, drum patterns and sections by
// name. Notes are appended only when an order line places a section at song_.totalSteps, plus a
// throwaway check of each track line. line_ supplies the line number for fail.
class Parser {
 public:
  Parser(std::string name) : name_(std::move(name)) {}
  Song run(const std::string& text);

 private:
  // Messages get the file name and line_ as a prefix, and emitSection points line_ at the
  // section's own line while it runs.
  [[noreturn]] void fail(const std::string& what) const {
    throw std::runtime_error(name_ + ":" + std::to_string(line_) + ": " + what);
  }
  // Uses the beats and grid in force when called: 4 beats with grid 4 gives 16 steps.
  int stepsPerBar() const { return song_.beats * song_.grid; }
  float number(const std::string& s) const;
  int pitchClass(const std::string& s, size_t& pos) const;
  Chord chord(const std::string& token) const;
  void track(std::istringstream& in);
  void setParam(Voice& v, const std::string& key, const std::string& value) const;
  void chords(Section& sec, const std::string& rest) const;
  std::vector<std::string> expandPatterns(const std::string& rest, int bars) const;
  void emitSection(const Section& sec, double at, int transpose);
  void emitMelody(int track, const std::string& text, int bars, double at, int transpose);
  void emitPattern(int track, const Section& sec, const std::string& rest, double at, int transpose);
  void emitDrums(int track, const Section& sec, const std::string& rest, double at);
  std::vector<float> chordTones(const Voice& v, const Chord& c, int transpose) const;
  int trackIndex(const std::string& name) const;

  std::string name_;
  int line_ = 0;
  Song song_;
  std::map<std::string, std::string> patterns_;
  std::map<std::string, DrumPattern> drums_;
  std::map<std::string, Section> sections_;
};

// Accepts only a string that std::stof consumes entirely and that is finite. '1.5x' fails on the
// leftover character, while 'abc' and out-of-range values fail through stof's exceptions, both of
// which are logic_errors.
float Parser::number(const std::string& s) const {
  try {
    size_t used = 0;
    const float v = std::stof(s, &used);
    if (used != s.size() || !std::isfinite(v)) fail("bad number '" + s + "'");
    return v;
  } catch (const std::logic_error&) {
    fail("bad number '" + s + "'");
  }
}

// Reads one letter and at most one '#' or 'b', then advances pos past them. The result wraps into
// 0..11, so 'cb' gives 11 and 'b#' gives 0.
int Parser::pitchClass(const std::string& s, size_t& pos) const {
  static constexpr int kNatural[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  if (pos >= s.size()) fail("missing note name in '" + s + "'");
  const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[pos])));
  if (c < 'a' || c > 'g') fail("bad note name in '" + s + "'");
  int pc = kNatural[c - 'a'];
  ++pos;
  if (pos < s.size() && s[pos] == '#')
    pc += 1, ++pos;
  else if (pos < s.size() && s[pos] == 'b')
    pc -= 1, ++pos;
  return (pc + 12) % 12;
}

// A token is a root, an optional quality and an optional /bass. For 'Am7/G' the root is 9, the
// bass 7 and the rest 'm7', which gives intervals 0, 3, 7, 10. The rest must equal a quality name
// exactly. 'r' gives a no-chord Chord.
Chord Parser::chord(const std::string& token) const {
  Chord c;
  if (token == "r") return c;
  size_t pos = 0;
  c.root = pitchClass(token, pos);
  std::string rest = token.substr(pos);
  const size_t slash = rest.find('/');
  if (slash != std::string::npos) {
    size_t bp = slash + 1;
    c.bass = pitchClass(rest, bp);
    // The bass must be a single note name with nothing after it.
    if (bp != rest.size()) fail("bad slash bass in chord '" + token + "'");
    rest = rest.substr(0, slash);
  }
  for (const auto& q : kQualities) {
    if (rest == q.name) {
      c.intervals.assign(q.intervals.begin(), q.intervals.begin() + q.count);
      return c;
    }
  }
  fail("unknown chord '" + token + "'");
}

// Starts from the Voice defaults and sets only the listed fields. An unknown name throws without a
// line number, and track adds one by passing the message through fail.
Voice preset(const std::string& name) {
  Voice v;
  auto env = [&](float a, float d, float s, float r) { v.env = Adsr{a, d, s, r}; };
  if (name == "lead") {
    v.wave = Wave::Square, v.cut = 6000, v.vib = 0.15f, v.echo = 0.25f, v.octave = 5;
    env(0.01f, 0.3f, 0.7f, 0.08f);
  } else if (name == "square") {
    v.wave = Wave::Square, v.cut = 8000;
    env(0.005f, 0.2f, 0.6f, 0.06f);
  } else if (name == "saw") {
    v.wave = Wave::Saw, v.cut = 3000, v.fenv = 3000;
    env(0.005f, 0.2f, 0.6f, 0.08f);
  } else if (name == "brass") {
    v.wave = Wave::Saw, v.detune = 8, v.cut = 1200, v.fenv = 3500, v.fdec = 0.25f;
    env(0.03f, 0.3f, 0.8f, 0.12f);
  } else if (name == "strings") {
    v.wave = Wave::Saw, v.detune = 12, v.cut = 3000, v.vib = 0.08f;
    env(0.25f, 0.3f, 1.0f, 0.4f);
  } else if (name == "pad") {
    v.wave = Wave::Saw, v.detune = 15, v.cut = 1800;
    env(0.4f, 0.5f, 1.0f, 0.8f);
  } else if (name == "tri") {
    v.wave = Wave::Triangle;
    env(0.005f, 0.2f, 0.7f, 0.08f);
  } else if (name == "pluck") {
    v.wave = Wave::Saw, v.cut = 600, v.fenv = 5000, v.fdec = 0.12f;
    env(0.002f, 0.25f, 0.0f, 0.1f);
  } else if (name == "bell") {
    v.wave = Wave::Sine, v.fm = 2.5f, v.ratio = 3.5f, v.fdec = 0.3f;
    env(0.001f, 0.6f, 0.0f, 0.4f);
  } else if (name == "epiano") {
    v.wave = Wave::Sine, v.fm = 1.2f, v.ratio = 1.0f, v.fdec = 0.4f;
    env(0.003f, 0.8f, 0.2f, 0.3f);
  } else if (name == "organ") {
    v.wave = Wave::Square, v.cut = 2000, v.sub = 0.5f;
    env(0.02f, 0.2f, 1.0f, 0.1f);
  } else if (name == "bass") {
    v.wave = Wave::Saw, v.cut = 700, v.fenv = 1500, v.fdec = 0.12f, v.sub = 0.5f;
    v.octave = 2, v.rootVoicing = true;
    env(0.003f, 0.2f, 0.6f, 0.05f);
  } else if (name == "subbass") {
    v.wave = Wave::Triangle, v.sub = 0.4f, v.octave = 2, v.rootVoicing = true;
    env(0.005f, 0.3f, 0.8f, 0.06f);
  } else if (name == "drums") {
    // Only this preset changes kind, and kind is what makes emitSection send a track to emitDrums.
    v.kind = "drums", v.vol = 0.8f;
  } else {
    throw std::runtime_error("unknown instrument '" + name + "'");
  }
  return v;
}

// 'wave' and 'voicing' take words. For every other key the value goes through number before the
// key is looked up, so 'foo=x' is reported as a bad number, not as an unknown parameter.
void Parser::setParam(Voice& v, const std::string& key, const std::string& value) const {
  if (key == "wave") {
    if (value == "sine")
      v.wave = Wave::Sine;
    else if (value == "square")
      v.wave = Wave::Square;
    else if (value == "saw")
      v.wave = Wave::Saw;
    else if (value == "tri")
      v.wave = Wave::Triangle;
    else
      fail("unknown wave '" + value + "'");
    return;
  }
  if (key == "voicing") {
    if (value != "root" && value != "close") fail("voicing is root or close");
    v.rootVoicing = value == "root";
    return;
  }
  const float x = number(value);
  struct Field {
    std::string_view key;
    // A pointer to a float member of Voice lets one loop assign any key in the table.
    float Voice::*field;
  };
  static constexpr Field kFields[] = {
      {"duty", &Voice::duty},         {"detune", &Voice::detune}, {"sub", &Voice::sub}, {"fm", &Voice::fm},
      {"ratio", &Voice::ratio},       {"cut", &Voice::cut},       {"res", &Voice::res}, {"fenv", &Voice::fenv},
      {"fdec", &Voice::fdec},         {"gate", &Voice::gate},     {"vib", &Voice::vib}, {"vibhz", &Voice::vibHz},
      {"vibdelay", &Voice::vibDelay}, {"glide", &Voice::glide},   {"vol", &Voice::vol}, {"pan", &Voice::pan},
      {"echo", &Voice::echo},
  };
  for (const auto& f : kFields) {
    if (key == f.key) {
      v.*f.field = x;
      return;
    }
  }
  // The envelope fields and the int octave are not plain float members, so they are matched
  // separately. 'oct' truncates toward zero: 3.7 becomes 3.
  if (key == "att")
    v.env.attack = x;
  else if (key == "dec")
    v.env.decay = x;
  else if (key == "sus")
    v.env.sustain = x;
  else if (key == "rel")
    v.env.release = x;
  else if (key == "oct")
    v.octave = static_cast<int>(x);
  else
    fail("unknown parameter '" + key + "'");
}

// The line reads 'track NAME INSTRUMENT key=value...': the preset is applied first and each pair
// overrides it, so a later pair wins. 'chords' is refused as a name because run treats a 'chords'
// word inside a section as the chord line and never as a track.
void Parser::track(std::istringstream& in) {
  std::string name, kind, kv;
  if (!(in >> name >> kind)) fail("track needs a name and an instrument");
  if (trackIndex(name) >= 0 || name == "chords") fail("track '" + name + "' defined twice");
  Voice v;
  try {
    v = preset(kind);
  } catch (const std::runtime_error& e) {
    fail(e.what());
  }
  while (in >> kv) {
    const size_t eq = kv.find('=');
    if (eq == std::string::npos) fail("expected key=value, got '" + kv + "'");
    setParam(v, kv.substr(0, eq), kv.substr(eq + 1));
  }
  song_.trackNames.push_back(name);
  song_.voices.push_back(v);
}

// Linear search by name. Returns -1 when no track has that name.
int Parser::trackIndex(const std::string& name) const {
  for (size_t i = 0; i < song_.trackNames.size(); ++i)
    if (song_.trackNames[i] == name) return static_cast<int>(i);
  return -1;
}

// '|' separates bars, and each chord in a bar gets an equal share of it. In a 16-step bar, 'C G'
// puts C on steps 0 to 7 and G on 8 to 15, while three chords fail because 3 does not divide 16.
// The bar count must match the section's.
void Parser::chords(Section& sec, const std::string& rest) const {
  std::vector<std::vector<std::string>> bars(1);
  std::istringstream in(rest);
  std::string tok;
  while (in >> tok) {
    if (tok == "|")
      bars.emplace_back();
    else
      bars.back().push_back(tok);
  }
  if (static_cast<int>(bars.size()) != sec.bars) fail("chords give " + std::to_string(bars.size()) + " bars");
  // A second chords line in the same section replaces the first one entirely.
  sec.chordAt.clear();
  for (const auto& bar : bars) {
    if (bar.empty() || stepsPerBar() % bar.size() != 0) fail("a bar's chords must split it evenly");
    const int each = stepsPerBar() / static_cast<int>(bar.size());
    for (const auto& c : bar) sec.chordAt.insert(sec.chordAt.end(), each, chord(c));
  }
}

// "a*2 b" -> one pattern name per bar, cycling when fewer are given.
std::vector<std::string> Parser::expandPatterns(const std::string& rest, int bars) const {
  // For 'a*2 b' the list is a, a, b, so a 6-bar section gets a a b a a b, and a 4-bar section
  // fails the check below. A repeat count is truncated ('*1.5' gives 1) and must be from 1 to 64.
  std::vector<std::string> names;
  std::istringstream in(rest);
  std::string tok;
  while (in >> tok) {
    int count = 1;
    const size_t star = tok.find('*');
    if (star != std::string::npos) {
      count = static_cast<int>(number(tok.substr(star + 1)));
      tok = tok.substr(0, star);
      if (count < 1 || count > 64) fail("bad repeat count");
    }
    names.insert(names.end(), count, tok);
  }
  if (names.empty()) fail("no patterns given");
  if (bars % static_cast<int>(names.size()) != 0) fail("patterns do not fill the section's bars");
  std::vector<std::string> out;
  for (int i = 0; i < bars; ++i) out.push_back(names[i % names.size()]);
  return out;
}

// lo is the MIDI C that starts v.octave: octave 4 gives 60. Close voicing folds each tone into
// lo..lo+11 and sorts them, so Am becomes 60, 64, 69. Root voicing stacks the intervals on the
// root, so tones may pass the octave.
std::vector<float> Parser::chordTones(const Voice& v, const Chord& c, int transpose) const {
  std::vector<float> tones;
  if (c.root < 0) return tones;
  const int lo = 12 * (v.octave + 1);
  // Transposing wraps within the octave, and the double modulo keeps a negative result in range:
  // pitch class 0 with transpose -2 gives lo+10.
  auto place = [&](int pc) { return lo + ((pc + transpose) % 12 + 12) % 12; };
  if (v.rootVoicing) {
    const int root = place(c.root);
    for (int iv : c.intervals) tones.push_back(static_cast<float>(root + iv));
    // The lowest tone is the root, because every quality's first interval is 0, so a slash bass
    // takes its place.
    if (c.bass >= 0) tones[0] = static_cast<float>(place(c.bass));
  } else {
    for (int iv : c.intervals) tones.push_back(static_cast<float>(place(c.root + iv)));
    std::sort(tones.begin(), tones.end());
  }
  return tones;
}

// Tokens are notes such as 'f#5.2!', 'r' for a rest, '-' for a tie and '|' for a bar line. A '.N'
// length stays in force for the tokens after it, and it starts at grid steps, which is one beat.
// '!' raises velocity from 0.8 to 1. Each '|' checks that the bar is exactly full, and the end
// checks the whole section.
void Parser::emitMelody(int track, const std::string& text, int bars, double at, int transpose) {
  std::istringstream in(text);
  std::string tok;
  int pos = 0, bar = 0, len = song_.grid;
  size_t last = SIZE_MAX;  // index of the note a '-' extends
  while (in >> tok) {
    if (tok == "|") {
      ++bar;
      if (pos != bar * stepsPerBar()) fail("bar " + std::to_string(bar) + " of the melody has the wrong length");
      continue;
    }
    float velocity = 0.8f;
    // '!' must be the last character: 'c4.2!' works, but 'c4!.2' fails as a bad note.
    if (tok.back() == '!') velocity = 1.0f, tok.pop_back();
    const size_t dot = tok.find('.');
    if (dot != std::string::npos) {
      len = static_cast<int>(number(tok.substr(dot + 1)));
      if (len < 1) fail("bad length in '" + tok + "'");
      tok = tok.substr(0, dot);
    }
    if (tok == "r") {
      // A rest breaks the chain, so a '-' right after 'r' fails.
      last = SIZE_MAX;
    } else if (tok == "-") {
      if (last == SIZE_MAX) fail("tie '-' without a note before it");
      // The tie adds the current length and pos still advances below, so 'c4.4 -' plays one note 8
      // steps long.
      song_.notes[last].length += len;
    } else {
      size_t p = 0;
      const int pc = pitchClass(tok, p);
      if (p + 1 != tok.size() || !std::isdigit(static_cast<unsigned char>(tok[p]))) fail("bad note '" + tok + "'");
      // Octave numbers follow the usual convention: c4 is middle C (60). B#/Cb cross octaves.
      int midi = 12 * (tok[p] - '0' + 1) + pc;
      const char base = static_cast<char>(std::tolower(static_cast<unsigned char>(tok[0])));
      // pitchClass wrapped b# to 0 and cb to 11, so these lines move them across the octave: b#3
      // becomes 60, one above b3 (59), and cb4 becomes 59.
      if (base == 'b' && pc == 0) midi += 12;
      if (base == 'c' && pc == 11) midi -= 12;
      song_.notes.push_back(
          {track, at + pos, static_cast<double>(len), static_cast<float>(midi + transpose), velocity});
      last = song_.notes.size() - 1;
    }
    pos += len;
  }
  if (pos != bars * stepsPerBar())
    fail("melody lasts " + std::to_string(pos) + " steps, the section " + std::to_string(bars * stepsPerBar()));
}

// One bar of each chosen pattern is joined into a single string, and a short pattern repeats to
// fill its bar, so 'x.' in a 16-step bar strikes 8 times. 'x' and 'X' strike every chord tone at
// 0.8 or 1.0, a digit strikes one tone, '=' lengthens the notes struck last by one step, and '.'
// is silent. The chord is the one the section holds at that step.
void Parser::emitPattern(int track, const Section& sec, const std::string& rest, double at, int transpose) {
  std::string all;
  for (const auto& name : expandPatterns(rest, sec.bars)) {
    auto it = patterns_.find(name);
    if (it == patterns_.end()) fail("unknown pattern '" + name + "'");
    for (int i = 0; i < stepsPerBar(); ++i) all += it->second[i % it->second.size()];
  }
  const Voice& v = song_.voices[track];
  std::vector<size_t> open;  // notes the next '=' extends
  for (int step = 0; step < static_cast<int>(all.size()); ++step) {
    const char c = all[step];
    if (c == '=') {
      for (size_t i : open) song_.notes[i].length += 1;
      continue;
    }
    // Any character other than '=' ends the chain, so an '=' after a '.' lengthens nothing.
    open.clear();
    if (c == '.') continue;
    const auto tones = chordTones(v, sec.chordAt[step], transpose);
    // A step with no chord drops the strike, and it leaves nothing open for a following '='.
    if (tones.empty()) continue;
    auto add = [&](float pitch, float vel) {
      open.push_back(song_.notes.size());
      song_.notes.push_back({track, at + step, 1.0, pitch, vel});
    };
    const int n = static_cast<int>(tones.size());
    if (c == 'x' || c == 'X') {
      for (float t : tones) add(t, c == 'X' ? 1.0f : 0.8f);
    } else if (c >= '1' && c <= '9') {
      const int d = c - '1';
      // Digits climb through the chord and on into the next octaves. With three tones, '4' (d=3)
      // gives the first tone plus 12, and '5' the second tone plus 12.
      add(tones[d % n] + 12.0f * (d / n), 0.8f);
    } else {
      fail(std::string("bad pattern character '") + c + "'");
    }
  }
}

// Each bar takes one drum pattern, and every lane repeats to fill the bar. 'X', 'x' and 'g' hit at
// 1, 0.75 and 0.35, and any other character is silent. Pitch carries the Drum id, and transpose is
// not applied.
void Parser::emitDrums(int track, const Section& sec, const std::string& rest, double at) {
  int bar = 0;
  for (const auto& name : expandPatterns(rest, sec.bars)) {
    auto it = drums_.find(name);
    if (it == drums_.end()) fail("unknown drum pattern '" + name + "'");
    for (int d = 0; d < DrumCount; ++d) {
      const std::string& lane = it->second.lanes[d];
      if (lane.empty()) continue;
      for (int i = 0; i < stepsPerBar(); ++i) {
        const char c = lane[i % lane.size()];
        const float vel = c == 'X' ? 1.0f : c == 'x' ? 0.75f : c == 'g' ? 0.35f : 0.0f;
        if (vel > 0.0f) song_.notes.push_back({track, at + bar * stepsPerBar() + i, 1.0, static_cast<float>(d), vel});
      }
    }
    ++bar;
  }
}

// line_ is swapped for the section's line while emitting, so errors point at that line, and it is
// restored afterwards. A drums voice goes to emitDrums. A line whose first word, without any '*N',
// names a pattern goes to emitPattern. Anything else is read as a melody.
void Parser::emitSection(const Section& sec, double at, int transpose) {
  const int saved = line_;
  for (const auto& [track, content] : sec.lines) {
    line_ = sec.line;
    const Voice& v = song_.voices[track];
    std::istringstream in(content);
    std::string first;
    in >> first;
    if (v.kind == "drums")
      emitDrums(track, sec, content, at);
    else if (patterns_.count(first.substr(0, first.find('*'))))
      emitPattern(track, sec, content, at, transpose);
    else
      emitMelody(track, content, sec.bars, at, transpose);
  }
  line_ = saved;
}

// Keyword lines set song values or define tracks, patterns, drum patterns and sections. Any other
// word applies to the section opened last, as its chord line or as a track line. Each order line
// emits sections at the current stepsPerBar and definitions, so those must come before it.
Song Parser::run(const std::string& text) {
  std::istringstream lines(text);
  std::string raw;
  Section* current = nullptr;
  bool ordered = false;
  while (std::getline(lines, raw)) {
    ++line_;
    // A comment is a '#' that starts a word; inside a word it is a sharp.
    size_t hash = raw.find('#');
    // In 'f# c' the '#' follows a letter, so it is skipped and the search goes on. Only a '#' at
    // the start of the line or after whitespace begins a comment.
    while (hash != std::string::npos && hash > 0 && !std::isspace(static_cast<unsigned char>(raw[hash - 1])))
      hash = raw.find('#', hash + 1);
    const std::string ln = raw.substr(0, hash);
    std::istringstream in(ln);
    std::string word;
    if (!(in >> word)) continue;
    std::string rest;
    // rest is everything after the first word, kept raw for chord and track lines.
    std::getline(in, rest);
    std::istringstream args(rest);
    if (word == "tempo") {
      std::string s;
      args >> s;
      song_.tempo = number(s);
      if (song_.tempo < 30 || song_.tempo > 300) fail("tempo out of range");
    } else if (word == "beats" || word == "grid") {
      int n = 0;
      if (!(args >> n) || n < 1 || n > 16) fail(word + " out of range");
      (word == "beats" ? song_.beats : song_.grid) = n;
    } else if (word == "swing") {
      std::string s;
      args >> s;
      song_.swing = number(s);
    } else if (word == "echo") {
      std::string fb;
      // The echo feedback must be from 0 to 0.8.
      if (!(args >> song_.echoSteps >> fb) || song_.echoSteps < 1) fail("echo STEPS FEEDBACK");
      song_.echoFeedback = number(fb);
      if (song_.echoFeedback < 0 || song_.echoFeedback > 0.8f) fail("echo feedback out of range");
    } else if (word == "track") {
      track(args);
    } else if (word == "pat") {
      std::string name, p;
      // The length must divide the bar so repeats stay aligned with bar boundaries: in a 16-step
      // bar, lengths 1, 2, 4, 8 and 16 are accepted.
      if (!(args >> name >> p) || stepsPerBar() % static_cast<int>(p.size()) != 0)
        fail("pat NAME STRING, whose length divides the bar");
      patterns_[name] = p;
    } else if (word == "drum") {
      std::string name, lane;
      if (!(args >> name)) fail("drum NAME lane=...");
      DrumPattern d;
      // A lane letter's position here is its Drum id: k Kick, s Snare, h HatClosed, o HatOpen, c
      // Crash, t TomHigh, m TomLow, p Clap.
      static constexpr std::string_view kLanes = "kshoctmp";
      while (args >> lane) {
        const size_t k = kLanes.find(lane[0]);
        const std::string p = lane.size() > 2 ? lane.substr(2) : "";
        if (k == std::string_view::npos || lane[1] != '=' || p.empty() ||
            stepsPerBar() % static_cast<int>(p.size()) != 0)
          fail("bad drum lane '" + lane + "'");
        d.lanes[k] = p;
      }
      drums_[name] = d;
    } else if (word == "section") {
      std::string name;
      int bars = 0;
      if (!(args >> name >> bars) || bars < 1 || bars > 256) fail("section NAME BARS");
      // Reusing a name resets that section. The pointer stays valid when more sections are added,
      // because std::map does not move its elements.
      current = &sections_[name];
      *current = Section{};
      current->bars = bars;
      current->line = line_;
      // Every step starts with no chord, so without a chords line, pattern lines in this section
      // produce no notes.
      current->chordAt.assign(bars * stepsPerBar(), Chord{});
    } else if (word == "order") {
      std::string item;
      while (args >> item) {
        int transpose = 0;
        const size_t sign = item.find_first_of("+-");
        if (sign != std::string::npos) {
          // number also reads the sign: 'verse+2' plays verse two semitones up, and 'verse-5' five
          // down.
          transpose = static_cast<int>(number(item.substr(sign)));
          item = item.substr(0, sign);
        }
        auto it = sections_.find(item);
        if (it == sections_.end()) fail("unknown section '" + item + "'");
        // Sections follow one another from the running totalSteps, and further order lines keep
        // appending after them.
        emitSection(it->second, song_.totalSteps, transpose);
        song_.totalSteps += it->second.bars * stepsPerBar();
      }
      ordered = true;
    } else if (!current) {
      // Only the keywords above are allowed before the first section line.
      fail("unknown word '" + word + "'");
    } else if (word == "chords") {
      chords(*current, rest);
    } else {
      const int t = trackIndex(word);
      if (t < 0) fail("unknown track '" + word + "'");
      current->lines.emplace_back(t, rest);
      // Check the line now so mistakes point at it, not at the order line.
      const size_t mark = song_.notes.size();
      const int saved = current->line;
      current->line = line_;
      // A copy holding just this line is emitted at step 0 while line_ points here. The notes it
      // produces are then cut back to mark, so song_.notes is left unchanged.
      Section probe = *current;
      probe.lines = {{t, rest}};
      emitSection(probe, 0, 0);
      current->line = saved;
      current->lines.back() = {t, rest};
      song_.notes.resize(mark);
    }
  }
  // Fails if there is no order line, or if the order lines add no bars.
  if (!ordered || song_.totalSteps == 0) fail("no order line");
  return song_;
}

}  // namespace

Song parseSong(const std::string& text, const std::string& name) { return Parser(name).run(text); }

// The file is read raw in one piece. Only its file name is passed on, for error messages.
Song loadSong(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::stringstream ss;
  ss << in.rdbuf();
  return parseSong(ss.str(), path.filename().string());
}

}  // namespace gen::audio
