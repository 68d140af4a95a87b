// Puts the settings of the save data into force at once, so that a change in
// the configuration (or a reset) is heard and seen without a restart.
#pragma once

// seVolume and bgmVolume from their settings, applied to every effect and to
// the music now playing.
void applySoundVolumes();
// The window size of windowSizeSetting.
void applyWindowSize();
// adultContent from adultSetting (only an adult edition has it), and the
// window title that goes with it.
void applyAdultSetting();
// All three.
void applyLiveSettings();
// The window title of the edition.
void refreshWindowTitle();
