// Cut tables of every sprite sheet: where each cell sits in its sheet.
// Shared by the game's loaders and the data generator so they cannot drift.
#pragma once
