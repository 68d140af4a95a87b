#include "frontend/live_settings.h"

#include "assets/catalogue.h"
#include "platform/platform.h"
#include "platform/sjis.h"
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
  if (adultEdition == 0) saveData.adultSetting = 0;
  adultContent = saveData.adultSetting;
  refreshWindowTitle();
}

void applyLiveSettings() {
  applySoundVolumes();
  applyWindowSize();
  applyAdultSetting();
}

void refreshWindowTitle() { plat::setWindowTitle(plat::sjis("Velkaro４ 体験版 ver 1.21t").c_str()); }
