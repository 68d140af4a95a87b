// The missing-image failure: a message box "ファイル読み込みエラー" with the
// file's path as caption, then the game ends (exit code 0).
#pragma once

[[noreturn]] void missingImage(const char* sjisPath);
