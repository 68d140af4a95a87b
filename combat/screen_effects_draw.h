// Drawing of the 32 screen-effect records (banners, talk balloon).
#pragma once

void drawScreenEffects();
