/*
 * Copies the save data's settings into the running game's sound volumes, window size and content
 * setting, and refreshes the window title. applyLiveSettings runs all three in that order.
 */
#include "frontend/live_settings.h"

#include "assets/catalogue.h"
#include "assets/fixed_labels.h"
#include "platform/platform.h"
#include "records/save_data.h"
#include "world/game_state.h"

void applySoundVolumes() {
  seVolume = saveData.seVolumeSetting;
  bgmVolume = saveData.bgmVolumeSetting;
  applySeVolume();
  applyBgmVolume();
}

void applyWindowSize() { plat::setWindowSizeFactor(windowSizeFactor(saveData.windowSizeSetting)); }

void applyAdultSetting() {
  // A non-adult edition forces the saved setting back to 0, so adultContent is never on there.
  if (adultEdition == 0) saveData.adultSetting = 0;
  adultContent = saveData.adultSetting;
  refreshWindowTitle();
}

void applyLiveSettings() {
  applySoundVolumes();
  applyWindowSize();
  applyAdultSetting();
}

void refreshWindowTitle() { plat::setWindowTitle(fixedLabel(labels::kWindowTitle).c_str()); }
