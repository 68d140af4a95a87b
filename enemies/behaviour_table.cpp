/*
 * Keeps one behaviour function and one child set-up function per enemy type in two fixed arrays.
 * The register calls write the arrays directly. Lookups go through tables(), which fills the
 * arrays on the first lookup by running registerAllBehaviours.
 */
#include "enemies/behaviour_table.h"

#include <array>

namespace {

struct Tables {
  std::array<Behaviour, kEnemyTypes> behaviours{};
  std::array<ChildSetup, kEnemyTypes> childSetups{};
};

Tables& rawTables() {
  static Tables tables;
  return tables;
}

// The tables with every family registered.
Tables& tables() {
  // The register functions write through rawTables(), not tables(), so registering from inside
  // this initialiser never re-enters it.
  static const bool registered = (registerAllBehaviours(), true);
  (void)registered;
  return rawTables();
}

bool validType(int type) { return type >= 0 && type < kEnemyTypes; }

}  // namespace

void registerBehaviour(int type, Behaviour fn) {
  if (validType(type)) rawTables().behaviours[type] = fn;
}

void registerChildSetup(int type, ChildSetup fn) {
  if (validType(type)) rawTables().childSetups[type] = fn;
}

Behaviour behaviourFor(int type) { return validType(type) ? tables().behaviours[type] : nullptr; }

ChildSetup childSetupFor(int type) { return validType(type) ? tables().childSetups[type] : nullptr; }
