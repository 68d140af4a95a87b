// Readable names of the schedule types a map's enemy layer holds, as the map
// sources write them: the names of the enemy types table for every type a
// map can send.
#pragma once

#include <string_view>

#include "assets/tables/enemy_types.h"

namespace gen::maps {

// The schedule type of a name, or -1 (also for types that no map sends).
constexpr int scheduleTypeNamed(std::string_view name) {
  const EnemyTypeInfo* row = enemyTypeNamed(name);
  return row != nullptr ? row->scheduleType : -1;
}

}  // namespace gen::maps
