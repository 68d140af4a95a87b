// lang\<folder>\labels.txt: the labels the screens draw in the folder's
// language, one "built-in|label" a line.
#include "assets/fixed_labels.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  setFixedLabels(parseLabelFile({data, size}));
  (void)fixedLabel("ｽﾀｰﾄ");
  return 0;
}
