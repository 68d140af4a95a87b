// The snake: sixteen links that wind down the screen one after another along
// the same path, each carried by three gun pods.
#pragma once

void registerSnake();
