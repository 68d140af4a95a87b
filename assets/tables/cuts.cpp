#include "assets/tables/cuts.h"
