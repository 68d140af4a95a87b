#include "assets/missing_image.h"

#include "platform/platform.h"
#include "platform/sjis.h"

void missingImage(const char* sjisPath) {
  plat::failGame(plat::sjis("ファイル読み込みエラー").c_str(), sjisPath);
}
