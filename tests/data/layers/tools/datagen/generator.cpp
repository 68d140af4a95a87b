// The data generator may include the shared tables and the replay format...
#include "assets/tables/cuts.h"
#include "records/replay/replay_record.h"
// ...but no other game header: the layer check must refuse these.
#include "records/replay/input_log.h"
#include "frontend/text.h"
