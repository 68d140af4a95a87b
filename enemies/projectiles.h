// The eight projectile enemies, types 480..487.
#pragma once

// Registers their behaviours in the behaviour table.
void registerProjectileBehaviours();
