/*
 * Ends the game through plat::failGame with the read-error label, translated when the label file
 * has one, and the path.
 */
#include "assets/missing_image.h"

#include "assets/fixed_labels.h"
#include "platform/platform.h"
#include "platform/sjis.h"

void missingImage(const char* sjisPath) { plat::failGame(fixedLabel(labels::kFileReadError).c_str(), sjisPath); }
