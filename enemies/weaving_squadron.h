// The weaving fighter squadron (enemy type 0): eight fighters that enter one
// after another along the same path, weave sideways, fire short aimed
// volleys and dive away.
#pragma once

constexpr int kSquadronType = 0;
constexpr int kSquadronSize = 8;
constexpr int kSquadronSpacing = 24;  // frames between two fighters' starts

void registerWeavingSquadron();
