// A song as the sequencer sees it: tracks with instrument settings, and a list
// of note events over one loop of the piece. Sources are small text files
// (tools/datagen/sources/music/*.txt); the format is described in README.md
// beside them.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/datagen/audio/dsp.h"

namespace gen::audio {

// Every sound parameter of one track. Presets fill these; a track's line may
// override any of them by name.
struct Voice {
  std::string kind = "synth";  // "synth" or "drums"
  Wave wave = Wave::Square;
  float duty = 0.5f;
  float detune = 0.0f;   // cents of a second oscillator (0 = single oscillator)
  float sub = 0.0f;      // level of a sine an octave below
  float fm = 0.0f;       // FM index; above 0 the voice is a two-operator FM sine
  float ratio = 1.0f;    // FM modulator ratio
  float cut = 12000.0f;  // low-pass cutoff (Hz)
  float res = 0.7f;      // low-pass resonance (Q)
  float fenv = 0.0f;     // cutoff added at the note's start, decaying with fdec
  float fdec = 0.2f;
  Adsr env;
  float gate = 0.9f;  // held fraction of the written length
  float vib = 0.0f;   // vibrato depth in semitones
  float vibHz = 5.5f;
  float vibDelay = 0.2f;  // seconds before the vibrato fades in
  float glide = 0.0f;     // seconds of pitch slide from a semitone below
  float vol = 0.5f;
  float pan = 0.0f;          // -1 left .. 1 right
  float echo = 0.0f;         // send to the song's echo
  int octave = 4;            // register of chord-derived notes
  bool rootVoicing = false;  // chord tones stacked on the root (bass) instead of close voicing
};

struct NoteEvent {
  int track;
  double step;     // start, in grid steps from the loop's start
  double length;   // written length in steps
  float pitch;     // MIDI note number; for drums the drum id
  float velocity;  // 0..1
};

struct Song {
  float tempo = 120.0f;  // beats per minute
  int beats = 4;         // beats per bar
  int grid = 4;          // steps per beat
  float swing = 0.0f;    // delay of every second step, as a fraction of a step
  int echoSteps = 3;
  float echoFeedback = 0.35f;
  std::vector<std::string> trackNames;
  std::vector<Voice> voices;
  std::vector<NoteEvent> notes;
  int totalSteps = 0;  // length of one loop

  double secondsPerStep() const { return 60.0 / tempo / grid; }
  double seconds() const { return totalSteps * secondsPerStep(); }
};

// Parses a song source; throws std::runtime_error naming the file and line on
// any mistake, so a wrong bar length is caught when the data is generated.
Song parseSong(const std::string& text, const std::string& name);
Song loadSong(const std::filesystem::path& path);

// Drum ids used in NoteEvent::pitch for drum tracks.
enum Drum { Kick, Snare, HatClosed, HatOpen, Crash, TomHigh, TomLow, Clap, DrumCount };

}  // namespace gen::audio
