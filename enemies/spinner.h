// The spinner: a small fighter that weaves, keeps above the ship and throws
// a turning cross of bullets.
#pragma once

void registerSpinner();
