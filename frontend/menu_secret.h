// The secret screen: how each hidden feature is revealed, as one window of
// fourteen lines drawn once into a picture of its own.
#pragma once

#include "frontend/game_menu.h"

class menu_secret : public game_menu {
 public:
  // Always 0.
  int run() override;

  void set_up();
  void update(int bits);
  void draw();

  // The picture the window was drawn into (0 until set_up).
  int& picture() { return owned_images[kPictureList][0]; }

 private:
  static constexpr int kPictureList = 11;  // released with the scene
};

int runSecretScene();
