// Sound effects (WAV chunks on a pool of mixer channels) and music (Ogg
// streamed from memory). Without an audio device every call still works and
// the game runs silent.
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/platform.h"

namespace plat {

namespace {

constexpr int kChannels = 32;
constexpr int kMaxVolume = 255;

struct Sound {
  bool used = false;
  bool isMusic = false;
  Mix_Chunk* chunk = nullptr;
  Mix_Music* music = nullptr;
  std::vector<uint8_t> data;  // the music's file, streamed by the mixer
  std::string name;           // the music's file name, for the trace
  int volume = kMaxVolume;
  int loopStartMs = 0;
  bool looping = false;  // silent mode: a looped sound plays until stopped
};

bool audioOpen = false;
std::vector<Sound> sounds;  // handle = index
int currentMusic = -1;
// Set from the mixer's thread when music ends; handled by soundPump.
std::atomic<bool> musicFinished{false};

Sound* find(int sound) {
  if (sound < 0 || sound >= static_cast<int>(sounds.size()) || !sounds[sound].used) return nullptr;
  return &sounds[sound];
}

int mixerVolume(int volume) { return std::clamp(volume, 0, kMaxVolume) * MIX_MAX_VOLUME / kMaxVolume; }

bool isOgg(const char* sjisPath, const std::vector<uint8_t>& data) {
  if (data.size() >= 4) return std::memcmp(data.data(), "OggS", 4) == 0;
  size_t n = std::strlen(sjisPath);
  return n >= 4 && SDL_strcasecmp(sjisPath + n - 4, ".ogg") == 0;
}

void haltChunk(Mix_Chunk* chunk) {
  for (int c = 0; c < kChannels; ++c)
    if (Mix_Playing(c) && Mix_GetChunk(c) == chunk) Mix_HaltChannel(c);
}

bool chunkPlaying(Mix_Chunk* chunk) {
  for (int c = 0; c < kChannels; ++c)
    if (Mix_Playing(c) && Mix_GetChunk(c) == chunk) return true;
  return false;
}

void freeSound(Sound& s) {
  if (audioOpen) {
    if (s.chunk) {
      haltChunk(s.chunk);
      Mix_FreeChunk(s.chunk);
    }
    if (s.music) Mix_FreeMusic(s.music);  // halts it if it plays
  }
  s = Sound{};
}

void onMusicFinished() { musicFinished = true; }

// The file name of a game path ("sound\\ogg_title.ogg" -> "ogg_title.ogg").
std::string fileNameOf(const char* sjisPath) {
  const char* slash = std::strrchr(sjisPath, '\\');
  return slash ? slash + 1 : sjisPath;
}

int addSound(Sound s) {
  s.used = true;
  for (size_t i = 0; i < sounds.size(); ++i)
    if (!sounds[i].used) {
      sounds[i] = std::move(s);
      return static_cast<int>(i);
    }
  sounds.push_back(std::move(s));
  return static_cast<int>(sounds.size() - 1);
}

}  // namespace

namespace host {

bool soundStart() {
  audioOpen = false;
  if (state().options.headless) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  Mix_HookMusicFinished(onMusicFinished);
  audioOpen = true;
  return true;
}

void soundShutdown() {
  for (auto& s : sounds) freeSound(s);
  sounds.clear();
  currentMusic = -1;
  if (audioOpen) {
    Mix_HookMusicFinished(nullptr);
    Mix_CloseAudio();
    Mix_Quit();
  }
  audioOpen = false;
  musicFinished = false;
}

void soundPump() {
  if (!musicFinished.exchange(false)) return;
  Sound* s = find(currentMusic);
  if (!s || !s->looping || !audioOpen) {
    currentMusic = -1;
    return;
  }
  // Looped music with a loop point: start again and jump to it.
  Mix_PlayMusic(s->music, 0);
  Mix_VolumeMusic(mixerVolume(s->volume));
  if (s->loopStartMs > 0) Mix_SetMusicPosition(s->loopStartMs / 1000.0);
}

}  // namespace host

int loadSound(const char* sjisPath) {
  if (!sjisPath) return -1;
  Sound s;
  if (!audioOpen) {
    // Silent: the sound only has to exist.
    if (!fileExists(sjisPath)) return -1;
    size_t n = std::strlen(sjisPath);
    s.isMusic = n >= 4 && SDL_strcasecmp(sjisPath + n - 4, ".ogg") == 0;
    if (s.isMusic) s.name = fileNameOf(sjisPath);
    return addSound(std::move(s));
  }
  if (!readFile(sjisPath, s.data) || s.data.empty()) return -1;
  s.isMusic = isOgg(sjisPath, s.data);
  if (s.isMusic) {
    s.name = fileNameOf(sjisPath);
    SDL_RWops* rw = SDL_RWFromConstMem(s.data.data(), static_cast<int>(s.data.size()));
    s.music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!s.music) return -1;
  } else {
    SDL_RWops* rw = SDL_RWFromConstMem(s.data.data(), static_cast<int>(s.data.size()));
    s.chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    s.data.clear();
    s.data.shrink_to_fit();
    if (!s.chunk) return -1;
  }
  return addSound(std::move(s));
}

int playSound(int sound, int playType, bool fromTop) {
  Sound* s = find(sound);
  if (!s) return -1;
  bool loop = playType == kPlayLoop;
  if (!fromTop && isSoundPlaying(sound) == 1) return 0;
  if (s->isMusic) {
    // Only one music plays at a time.
    // A restart of the music already playing is not a new start.
    if (currentMusic != sound) trace("music " + s->name);
    if (currentMusic >= 0 && currentMusic != sound) stopMusic();
    currentMusic = sound;
  }
  s->looping = loop;
  if (!audioOpen) return 0;
  if (s->isMusic) {
    musicFinished = false;
    // Without a loop point the mixer loops by itself, seamlessly.
    bool selfLoop = loop && s->loopStartMs <= 0;
    Mix_VolumeMusic(mixerVolume(s->volume));
    return Mix_PlayMusic(s->music, selfLoop ? -1 : 0) == 0 ? 0 : -1;
  }
  haltChunk(s->chunk);
  Mix_VolumeChunk(s->chunk, mixerVolume(s->volume));
  return Mix_PlayChannel(-1, s->chunk, loop ? -1 : 0) >= 0 ? 0 : -1;
}

int stopSound(int sound) {
  Sound* s = find(sound);
  if (!s) return -1;
  s->looping = false;
  if (s->isMusic) {
    if (currentMusic == sound) stopMusic();
  } else if (audioOpen) {
    haltChunk(s->chunk);
  }
  return 0;
}

int isSoundPlaying(int sound) {
  Sound* s = find(sound);
  if (!s) return -1;
  if (!audioOpen) return s->looping ? 1 : 0;  // one-shots end at once when silent
  if (s->isMusic) return (currentMusic == sound && (Mix_PlayingMusic() || musicFinished)) ? 1 : 0;
  return chunkPlaying(s->chunk) ? 1 : 0;
}

int setSoundVolume(int sound, int volume) {
  Sound* s = find(sound);
  if (!s) return -1;
  s->volume = std::clamp(volume, 0, kMaxVolume);
  if (!audioOpen) return 0;
  if (s->isMusic) {
    if (currentMusic == sound) Mix_VolumeMusic(mixerVolume(s->volume));
  } else {
    Mix_VolumeChunk(s->chunk, mixerVolume(s->volume));
  }
  return 0;
}

int soundVolume(int sound) {
  const Sound* s = find(sound);
  return s ? s->volume : -1;
}

int setLoopStartMs(int sound, int ms) {
  Sound* s = find(sound);
  if (!s) return -1;
  s->loopStartMs = std::max(ms, 0);
  return 0;
}

void releaseSound(int sound) {
  Sound* s = find(sound);
  if (!s) return;
  if (currentMusic == sound) stopMusic();
  freeSound(*s);
}

void stopMusic() {
  if (Sound* s = find(currentMusic)) s->looping = false;
  currentMusic = -1;
  if (audioOpen) {
    Mix_HaltMusic();
    musicFinished = false;  // halting calls the hook; it is not a loop end
  }
}

}  // namespace plat
