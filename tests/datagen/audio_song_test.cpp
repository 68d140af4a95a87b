// The music source format: notes land where they are written and mistakes in
// a source stop the generator with a message instead of producing wrong music;
// the stage and boss pieces are long loops that end exactly where they loop.
// The parser lives in the generator, which the test binary does not link, so
// its one source file is compiled in here.
#include "tools/datagen/audio/song_parse.cpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using gen::audio::NoteEvent;
using gen::audio::parseSong;

const std::string kHead =
    "tempo 120\n"
    "track lead lead\n"
    "track bass bass\n"
    "track drums drums\n"
    "pat two 1.......4.......\n"
    "drum beat k=x...x...x...x...\n";

std::vector<NoteEvent> notesOf(const std::string& body, int track) {
  std::vector<NoteEvent> out;
  for (const auto& n : parseSong(kHead + body, "t").notes)
    if (n.track == track) out.push_back(n);
  return out;
}

TEST(AudioSong, MelodyNotesKeepTheirLengthsTiesAndSharps) {
  const auto notes = notesOf(
      "section A 2\n"
      "lead c4.4 d#4 - r.2 f#5 | bb3.16 # a comment, not a note\n"
      "order A\n",
      0);
  ASSERT_EQ(notes.size(), 4u);
  struct Want {
    double step, length;
    float pitch;
  } want[] = {{0, 4, 60}, {4, 8, 63}, {14, 2, 78}, {16, 16, 58}};
  for (size_t i = 0; i < notes.size(); ++i) {
    EXPECT_EQ(notes[i].step, want[i].step) << i;
    EXPECT_EQ(notes[i].length, want[i].length) << i;
    EXPECT_EQ(notes[i].pitch, want[i].pitch) << i;
  }
}

TEST(AudioSong, PatternsFollowTheChordsAndTheOrderTransposes) {
  const auto notes = notesOf(
      "section A 1\n"
      "chords Am\n"
      "bass two\n"
      "order A A+2\n",
      1);
  // Bass voicing stacks the chord on its root in octave 2: A2 = 45; tone 4 is the octave.
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_EQ(notes[0].pitch, 45);
  EXPECT_EQ(notes[1].pitch, 57);
  EXPECT_EQ(notes[1].step, 8);
  EXPECT_EQ(notes[2].pitch, 47);
  EXPECT_EQ(notes[2].step, 16);
  EXPECT_EQ(notes[3].pitch, 59);
}

TEST(AudioSong, MistakesAreReportedWithTheirLine) {
  struct Case {
    const char* body;
    const char* message;
  } cases[] = {
      {"section A 1\nlead c4.4 d4 e4\norder A\n", "t:8:"},                 // bar too short
      {"section A 2\nlead c4.8 d4.4 | e4.20\norder A\n", "wrong length"},  // bar line in the wrong place
      {"section A 1\nchords Cx\norder A\n", "unknown chord"},
      {"section A 1\nchords C D E\norder A\n", "split it evenly"},
      {"section A 1\nkeys c4.16\norder A\n", "unknown track"},
      {"section A 1\nlead - c4.15\norder A\n", "tie"},
      {"section A 1\nlead c4.16\n", "no order line"},
      {"section A 1\nlead c4.16\norder B\n", "unknown section"},
      {"pat odd 1.1\n", "divides the bar"},
      {"drum bad q=x...\n", "bad drum lane"},
      {"track pad pad cut=loud\n", "bad number"},
      {"track pad kazoo\n", "unknown instrument"},
  };
  for (const auto& c : cases) {
    try {
      parseSong(kHead + c.body, "t");
      ADD_FAILURE() << "accepted: " << c.body;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace

namespace {

// The final granule position of an Ogg stream: the number of samples per
// channel it decodes to (0 when there is no page).
int64_t lastGranule(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const size_t at = b.rfind("OggS");
  if (at == std::string::npos || at + 14 > b.size()) return 0;
  int64_t g = 0;
  for (int i = 7; i >= 0; --i) g = g << 8 | static_cast<unsigned char>(b[at + 6 + i]);
  return g;
}

// The pieces under the stages and the bosses play for minutes: each runs at
// least two minutes before it loops, and its file holds exactly the loop
// its source describes, to the sample, so the player's loop is seamless.
TEST(AudioSong, StageAndBossPiecesRunTwoMinutesAndEndExactlyOnTheirLoop) {
  const std::filesystem::path sources = std::filesystem::path(VELKARO_TEST_DATA) / "../../tools/datagen/sources/music";
  const std::filesystem::path sound = std::filesystem::path(VELKARO_GAME_DIR) / "sound";
  for (const char* name : {"stage_01", "stage_02", "stage_03", "stage_04", "stage_05", "stage_06", "boss", "boss_02"}) {
    SCOPED_TRACE(name);
    const gen::audio::Song song = gen::audio::loadSong(sources / (std::string(name) + ".txt"));
    EXPECT_GE(song.seconds(), 120.0);
    const int64_t loop = std::lround(song.totalSteps * song.secondsPerStep() * 32000);
    EXPECT_EQ(lastGranule(sound / ("ogg_" + std::string(name) + ".ogg")), loop);
  }
}

// The cues of the short scenes are one phrase of a few seconds (the clear
// cue fits the 7-second tally, the continue cue the 10-second countdown),
// held to the sample as well.
TEST(AudioSong, CuesAreShortPhrasesThatEndExactlyOnTheirLoop) {
  const std::filesystem::path sources = std::filesystem::path(VELKARO_TEST_DATA) / "../../tools/datagen/sources/music";
  const std::filesystem::path sound = std::filesystem::path(VELKARO_GAME_DIR) / "sound";
  const struct {
    const char* name;
    double atMost;
  } cues[] = {{"clear", 7.5}, {"continue", 10.0}, {"gameover", 16.0}};
  for (const auto& cue : cues) {
    SCOPED_TRACE(cue.name);
    const gen::audio::Song song = gen::audio::loadSong(sources / (std::string(cue.name) + ".txt"));
    EXPECT_GE(song.seconds(), 3.0);
    EXPECT_LE(song.seconds(), cue.atMost);
    const int64_t loop = std::lround(song.totalSteps * song.secondsPerStep() * 32000);
    EXPECT_EQ(lastGranule(sound / ("ogg_" + std::string(cue.name) + ".ogg")), loop);
  }
}

}  // namespace
