#pragma once
// A 960 x 640 picture centred on the window and scaled to cover it: the
// larger of width / 960 and height / 640.

#include "engine/scene/Sprite.h"

engine::Sprite* createCoverPicture(const char* picture);
