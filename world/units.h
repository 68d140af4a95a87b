// The units and the small vocabularies every pool of moving objects shares:
// positions in 1/1024 pixel, the life states of an object, and for enemies
// their hit classes and draw layers.
#pragma once

// Positions are in 1/1024 pixel: x from the playfield's centre, y from the
// top of the screen. A map cell is 64 pixels.
constexpr int kPixel = 1024;

// The life of an object in any pool: created (its set-up runs on its next
// frame), active, dying. Pools with their own steps name them in their own
// headers (bullets, shots, particles, items).
namespace objectState {
constexpr int free = 0;    // the slot is empty
constexpr int setUp = 1;   // created; its behaviour sets it up on its next frame
constexpr int active = 2;  // acting
constexpr int dying = 3;   // running its death sequence
}  // namespace objectState

// What an enemy's body does to shots and to the ship.
namespace hitClass {
constexpr int untouchable = 1;  // shots pass, no contact, no gauge (armour, scenery)
constexpr int shootable = 2;    // shots hit it; harmless to touch
constexpr int harmless = 8;     // the highest class that is harmless to touch
constexpr int harmful = 10;     // shots hit it, and touching it hurts the ship
}  // namespace hitClass

// Where an enemy is drawn and what shields it: ground enemies (below air)
// are shielded from shots by walls and drawn under the upper map layer.
namespace drawLayer {
constexpr int ground = 1;     // flat on the ground (wrecks)
constexpr int raisedLow = 2;  // standing on the ground, drawn before ...
constexpr int raised = 3;     // ... the taller ground enemies
constexpr int air = 4;        // in the air, over the map
}  // namespace drawLayer
