/*
 * Shows a two-line notice in the medium bitmap font for a fixed number of frames, optionally with
 * a computed and a stored check value below it. It returns only after the last frame, and each
 * pass draws everything again before frameEnd.
 */
#include "records/file_notice.h"

#include "assets/bitmap_font.h"
#include "platform/frame_end.h"

namespace {

void drawLines(const char* line1, const char* line2) {
  drawText(font::kMedium, 16, 16, line1);
  drawText(font::kMedium, 16, 32, line2);
}

}  // namespace

void showFileNotice(const char* line1, const char* line2, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    drawLines(line1, line2);
    frameEnd();
  }
}

void showFileNoticeWithValues(const char* line1, const char* line2, int frames, int32_t computed, int32_t stored) {
  for (int frame = 0; frame < frames; ++frame) {
    drawLines(line1, line2);
    drawNumber(computed, 16, 48, 8, font::kMedium);
    drawNumber(stored, 16, 64, 8, font::kMedium);
    frameEnd();
  }
}
