// The generated sound folder: every effect and music file the game loads is
// there, well formed, audible and free of clicks.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "assets/catalogue.h"

namespace {

const std::filesystem::path kSoundDir = std::filesystem::path(VELKARO_GAME_DIR) / "sound";

std::vector<uint8_t> readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t le16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }
bool tagAt(const std::vector<uint8_t>& b, size_t at, const char* tag) {
  return at + 4 <= b.size() && std::equal(tag, tag + 4, b.begin() + at);
}

struct Wav {
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::vector<int16_t> samples;  // interleaved
};

// A RIFF reader that walks the chunks with every size checked.
std::optional<Wav> parseWav(const std::vector<uint8_t>& b) {
  if (b.size() < 12 || !tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE")) return std::nullopt;
  if (le32(b, 4) != b.size() - 8) return std::nullopt;
  Wav w;
  bool haveFormat = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = le32(b, at + 4);
    const size_t body = at + 8;
    if (size > b.size() - body) return std::nullopt;
    if (tagAt(b, at, "fmt ") && size >= 16) {
      w.format = le16(b, body);
      w.channels = le16(b, body + 2);
      w.rate = static_cast<int>(le32(b, body + 4));
      w.bits = le16(b, body + 14);
      haveFormat = true;
    } else if (tagAt(b, at, "data") && haveFormat && w.bits == 16) {
      for (size_t i = 0; i + 1 < size; i += 2) w.samples.push_back(static_cast<int16_t>(le16(b, body + i)));
    }
    at = body + size + (size & 1);
  }
  if (!haveFormat) return std::nullopt;
  return w;
}

// The effects the game loads at start-up, and whether each is one that can
// repeat several times a second in play (shots, hits, grazes).
struct EffectCase {
  const char* file;
  bool rapid;
};
constexpr EffectCase kEffects[] = {
    {"wav_hit.wav", true},       {"wav_get1.wav", false},     {"wav_powerup.wav", false}, {"wav_mid_03.wav", false},
    {"wav_mid_04.wav", false},   {"wav_oto_save.wav", false}, {"wav_extend.wav", false},  {"wav_bom1.wav", false},
    {"wav_bom2.wav", false},     {"wav_bom3.wav", false},     {"wav_bom4.wav", false},    {"wav_bom5.wav", false},
    {"wav_get_coin.wav", false}, {"wav_bom6.wav", false},     {"wav_bomjiki.wav", false}, {"wav_kasuri.wav", true},
    {"wav_mt1.wav", false},      {"wav_mt2.wav", false},      {"wav_mt3.wav", false},     {"wav_bomber.wav", false},
    {"wav_mt4.wav", false},      {"wav_jisin.wav", false},    {"wav_shot_01.wav", true},  {"wav_shot_02.wav", true},
    {"wav_shot_03.wav", true},   {"wav_shot_04.wav", true},   {"wav_shot_05.wav", true},  {"wav_shot_06.wav", true},
};

TEST(AudioEffects, EveryEffectIsAnAudibleClickFreePcmWav) {
  for (const auto& c : kEffects) {
    SCOPED_TRACE(c.file);
    const auto w = parseWav(readAll(kSoundDir / c.file));
    ASSERT_TRUE(w) << "missing or not a RIFF WAV";
    EXPECT_EQ(w->format, 1);  // PCM
    EXPECT_EQ(w->bits, 16);
    EXPECT_TRUE(w->channels == 1 || w->channels == 2);
    EXPECT_TRUE(w->rate == 22050 || w->rate == 44100) << w->rate;
    ASSERT_GE(w->samples.size(), 100u);

    const double seconds = static_cast<double>(w->samples.size()) / w->channels / w->rate;
    EXPECT_LE(seconds, c.rapid ? 0.25 : 3.0);
    int peak = 0;
    double sum = 0.0;
    for (int16_t s : w->samples) {
      peak = std::max(peak, std::abs(static_cast<int>(s)));
      sum += s;
    }
    EXPECT_GT(peak, 8000) << "too quiet";
    EXPECT_LT(peak, 32767) << "clipped";
    EXPECT_LT(std::fabs(sum / w->samples.size()), 330.0) << "DC offset";
    // A sound that starts or stops away from zero clicks.
    EXPECT_LT(std::abs(w->samples.front()), 330);
    EXPECT_LT(std::abs(w->samples.back()), 330);
  }
}

TEST(AudioEffects, ReaderRejectsDamagedFiles) {
  const auto good = readAll(kSoundDir / "wav_hit.wav");
  ASSERT_TRUE(parseWav(good));
  std::vector<uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
  std::vector<uint8_t> badChunk = good;
  badChunk[40] = 0xFF, badChunk[41] = 0xFF, badChunk[42] = 0xFF, badChunk[43] = 0x7F;  // data size
  for (const auto& bytes : {std::vector<uint8_t>{}, std::vector<uint8_t>(12, 0), truncated, badChunk})
    EXPECT_FALSE(parseWav(bytes));
}

// ---- Ogg Vorbis -------------------------------------------------------------

uint32_t oggCrc(const uint8_t* p, size_t n) {
  uint32_t crc = 0;
  for (size_t i = 0; i < n; ++i) {
    crc ^= static_cast<uint32_t>(p[i]) << 24;
    for (int k = 0; k < 8; ++k) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
  }
  return crc;
}

struct OggInfo {
  int channels = 0;
  int rate = 0;
  int64_t samples = 0;  // granule position of the last page
};

// Walks the pages: capture pattern, checksums, one logical stream from its
// first page to its last, and a Vorbis identification header up front.
std::optional<OggInfo> parseOgg(const std::vector<uint8_t>& b) {
  OggInfo info;
  size_t at = 0;
  uint32_t serial = 0, sequence = 0;
  bool ended = false;
  while (at < b.size()) {
    if (ended || at + 27 > b.size() || !tagAt(b, at, "OggS") || b[at + 4] != 0) return std::nullopt;
    const uint8_t flags = b[at + 5];
    const size_t segments = b[at + 26];
    if (at + 27 + segments > b.size()) return std::nullopt;
    size_t bodySize = 0;
    for (size_t i = 0; i < segments; ++i) bodySize += b[at + 27 + i];
    const size_t pageSize = 27 + segments + bodySize;
    if (at + pageSize > b.size()) return std::nullopt;
    std::vector<uint8_t> page(b.begin() + at, b.begin() + at + pageSize);
    const uint32_t crc = le32(page, 22);
    std::fill(page.begin() + 22, page.begin() + 26, 0);
    if (oggCrc(page.data(), page.size()) != crc) return std::nullopt;
    const bool first = at == 0;
    if (first != ((flags & 2) != 0)) return std::nullopt;  // beginning-of-stream only on the first page
    if (first) {
      serial = le32(b, at + 14);
      const size_t body = at + 27 + segments;
      if (bodySize < 30 || b[body] != 1 || !std::equal(b.begin() + body + 1, b.begin() + body + 7, "vorbis"))
        return std::nullopt;
      if (le32(b, body + 7) != 0) return std::nullopt;  // Vorbis version
      info.channels = b[body + 11];
      info.rate = static_cast<int>(le32(b, body + 12));
    } else if (le32(b, at + 14) != serial || le32(b, at + 18) != ++sequence) {
      return std::nullopt;
    }
    int64_t granule = 0;
    for (int i = 7; i >= 0; --i) granule = granule << 8 | b[at + 6 + i];
    if (granule > 0) info.samples = granule;
    ended = (flags & 4) != 0;
    at += pageSize;
  }
  if (!ended || info.rate <= 0) return std::nullopt;
  return info;
}

std::vector<const char*> musicFiles() {
  std::vector<const char*> files;
  for (const MusicEntry& e : musicTable)
    if (e.file) files.push_back(e.file);
  return files;
}

// The short scenes (the stage clear tally, the continue countdown, the
// game-over summary) have short cues; everything else loops for a while.
bool isCue(const std::string& file) {
  return file == "ogg_clear.ogg" || file == "ogg_continue.ogg" || file == "ogg_gameover.ogg";
}

TEST(AudioMusic, EveryMusicEntryIsAVorbisStreamOfItsLength) {
  const auto files = musicFiles();
  ASSERT_EQ(files.size(), 16u);  // entries 0..8 and 16..22
  for (const char* file : files) {
    SCOPED_TRACE(file);
    const auto info = parseOgg(readAll(kSoundDir / file));
    ASSERT_TRUE(info) << "missing or not a well-formed Ogg Vorbis stream";
    EXPECT_TRUE(info->channels == 1 || info->channels == 2);
    EXPECT_GE(info->rate, 22050);
    const double seconds = static_cast<double>(info->samples) / info->rate;
    if (isCue(file)) {
      EXPECT_GE(seconds, 3.0);
      EXPECT_LE(seconds, 16.0);
    } else {
      EXPECT_GE(seconds, 30.0);
    }
  }
}

TEST(AudioMusic, ReaderRejectsDamagedStreams) {
  const auto good = readAll(kSoundDir / "ogg_title.ogg");
  ASSERT_TRUE(parseOgg(good));
  std::vector<uint8_t> truncated(good.begin(), good.begin() + good.size() - 100);
  std::vector<uint8_t> flipped = good;
  flipped[flipped.size() / 2] ^= 0x40;
  std::vector<uint8_t> notVorbis = good;
  notVorbis[29] = 'X';  // inside "vorbis" of the first packet
  for (const auto& bytes : {std::vector<uint8_t>{}, truncated, flipped, notVorbis}) EXPECT_FALSE(parseOgg(bytes));
}

// Decoding with the mixer the game plays music through: the whole piece
// decodes, it is not silent, and its end runs into its start without a jump.
TEST(AudioMusic, TheMixerDecodesEveryPieceIntoASeamlessLoop) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  ASSERT_EQ(Mix_OpenAudio(32000, AUDIO_S16LSB, 2, 1024), 0) << Mix_GetError();
  for (const char* file : musicFiles()) {
    SCOPED_TRACE(file);
    Mix_Chunk* chunk = Mix_LoadWAV((kSoundDir / file).string().c_str());
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    const auto* s = reinterpret_cast<const int16_t*>(chunk->abuf);
    const size_t frames = chunk->alen / 4;
    EXPECT_GE(frames, (isCue(file) ? 3u : 30u) * 32000u);
    int peak = 0;
    int64_t typicalStep = 0;  // mean absolute sample-to-sample change
    for (size_t i = 0; i + 1 < frames; ++i) {
      peak = std::max(peak, std::abs(static_cast<int>(s[2 * i])));
      typicalStep += std::abs(s[2 * i + 2] - s[2 * i]);
    }
    typicalStep /= static_cast<int64_t>(frames);
    EXPECT_GT(peak, 8000) << "too quiet";
    for (int ch = 0; ch < 2 && frames > 0; ++ch) {
      const int seam = std::abs(s[ch] - s[2 * (frames - 1) + ch]);
      EXPECT_LT(seam, 4 * typicalStep + 200) << "jump at the loop point, channel " << ch;
    }
    if (isCue(file) && frames > 32000) {
      // A cue has died away by its end (its last tenth of a second is near
      // silence), so one play ends cleanly and a repeat starts from quiet.
      int tail = 0;
      for (size_t i = frames - 3200; i < frames; ++i)
        tail = std::max({tail, std::abs(static_cast<int>(s[2 * i])), std::abs(static_cast<int>(s[2 * i + 1]))});
      EXPECT_LT(tail, peak / 30) << "the cue still sounds at its end";
    }
    Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
