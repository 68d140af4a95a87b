// The missing-image failure: a message box "ファイル読み込みエラー" with the
// file's path as caption (also on standard error), then the game ends with
// plat::kExitFailure.
#pragma once

[[noreturn]] void missingImage(const char* sjisPath);
