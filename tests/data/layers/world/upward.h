// A world file that reaches up to the scene flow: the layer check must refuse it.
#include "app/scene_flow.h"
