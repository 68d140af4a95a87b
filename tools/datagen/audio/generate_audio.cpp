/*
 * Writes every sound effect as a WAV file and every music piece as an Ogg Vorbis file into
 * ctx.root/sound. Effects are built one after another on the calling thread. Music pieces are
 * parsed, checked against their length limits, rendered and encoded by the calling thread and one
 * helper thread, which share an atomic index. If a piece throws, its message is kept, the other
 * pieces still get written, and the first message recorded is rethrown after both threads finish.
 */
#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tools/datagen/audio/audio_files.h"
#include "tools/datagen/audio/effects.h"
#include "tools/datagen/audio/music.h"
#include "tools/datagen/audio/song_render.h"
#include "tools/datagen/gen.h"

namespace gen {

namespace {

// Entries flagged true are cues, held to the cue bounds instead of the loop minimum.
constexpr audio::Piece kMusic[] = {
    {"title.txt", "ogg_title.ogg"},
    {"clear.txt", "ogg_clear.ogg", true},
    {"continue.txt", "ogg_continue.ogg", true},
    {"sentaku.txt", "ogg_sentaku.ogg"},
    {"gameover.txt", "ogg_gameover.ogg", true},
    {"story.txt", "ogg_story.ogg"},
    {"end.txt", "ogg_end.ogg"},
    {"staff.txt", "ogg_staff.ogg"},
    {"boss.txt", "ogg_boss.ogg"},
    {"stage_01.txt", "ogg_stage_01.ogg"},
    {"stage_02.txt", "ogg_stage_02.ogg"},
    {"stage_03.txt", "ogg_stage_03.ogg"},
    {"stage_04.txt", "ogg_stage_04.ogg"},
    {"stage_05.txt", "ogg_stage_05.ogg"},
    {"stage_06.txt", "ogg_stage_06.ogg"},
    {"boss_02.txt", "ogg_boss_02.ogg"},
};

void writePiece(const Context& ctx, const audio::Piece& piece, int serial) {
  const audio::Song song = audio::loadSong(ctx.sources / "music" / piece.source);
  const double seconds = song.seconds();
  // A cue must lie within both cue bounds, while a loop only has a floor: a 20 s loop throws at
  // the check below.
  if (piece.cue && (seconds < audio::kMinimumCueSeconds || seconds > audio::kMaximumCueSeconds))
    throw std::runtime_error(std::string(piece.source) + ": a cue of " + std::to_string(seconds) + " s");
  if (!piece.cue && seconds < audio::kMinimumLoopSeconds)
    throw std::runtime_error(std::string(piece.source) + ": loop is only " + std::to_string(seconds) + " s");
  const audio::Stereo s = audio::renderSong(song, audio::kMusicRate);
  audio::writeFile(ctx.root / "sound" / piece.file,
                   audio::encodeVorbis(s.left, s.right, audio::kMusicRate, audio::kMusicQuality, serial));
}

}  // namespace

namespace audio {
std::span<const Piece> musicTable() { return kMusic; }
}  // namespace audio

void generateAudio(const Context& ctx) {
  const auto folder = ctx.root / "sound";
  for (const auto& e : audio::effectTable())
    audio::writeFile(folder / e.file, audio::encodeWav(e.make(), audio::kEffectRate));

  // Music is the slow part: two workers take pieces in turn. Each piece is
  // independent and has a fixed serial, so the output does not depend on timing.
  std::atomic<size_t> next{0};
  std::mutex failMutex;
  std::string failure;
  auto worker = [&] {
    // Each fetch-and-increment hands a worker an index no other worker gets, and a worker stops
    // once the counter passes the table's end.
    for (size_t i = next++; i < std::size(kMusic); i = next++) {
      try {
        // The serial comes from the table index, so it does not depend on which thread renders the
        // piece.
        writePiece(ctx, kMusic[i], 0x56454C00 + static_cast<int>(i));
      } catch (const std::exception& e) {
        std::lock_guard lock(failMutex);
        // Only the first message is kept, and later failures are dropped, but both workers keep
        // taking pieces.
        if (failure.empty()) failure = e.what();
      }
    }
  };
  std::thread helper(worker);
  // The calling thread is the second worker.
  worker();
  helper.join();
  if (!failure.empty()) throw std::runtime_error(failure);
}

}  // namespace gen
