// The armoured carrier that holds the screen (enemy type 35) and its parts.
// It drives up from below the screen, stops the camera, sits out a long
// attack and drives away again. Its core stays armoured until the core
// cover is destroyed.
#pragma once

#include "assets/tables/enemy_types.h"

constexpr int kCarrierType = enemyType::carrier;
constexpr int kCarrierHullType = enemyType::carrierHull;    // the two side hulls, which slide out
constexpr int kCoreCoverType = enemyType::coreCover;        // armour over the core, with two launchers
constexpr int kLauncherType = enemyType::launcher;          // the core cover's missile launchers
constexpr int kHullGunType = enemyType::hullGun;            // three guns on each hull
constexpr int kGunCoverType = enemyType::gunCover;          // the armour plate over each gun
constexpr int kCarrierWreckType = enemyType::carrierWreck;  // rises off the dying carrier

// Where the carrier keeps its core cover in its part list.
constexpr int kCoreCoverPart = 2;
// How far (pixels) each hull slides out once the carrier has settled.
constexpr int kHullSlide = 59;
// Frames an armour piece stays shot-proof after its set-up.
constexpr int kGunCoverArmourFrames = 480;
constexpr int kCoreArmourFrames = 600;
// Guns and covers hold fire at a ship this close (pixels); launchers at 64.
constexpr int kPartHoldRadius = 128;
constexpr int kLauncherHoldRadius = 64;

void registerArmouredCarrier();
