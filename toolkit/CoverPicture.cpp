/*
 * Makes a full-window background sprite; a 1024 x 768 window gives 1.067 and 1.2, so the scale is
 * 1.2.
 */
#include "toolkit/CoverPicture.h"

#include <algorithm>

#include "engine/core/Stage.h"

engine::Sprite* createCoverPicture(const char* picture) {
    const engine::Size window = engine::Stage::shared().windowSize();
    engine::Sprite* s = engine::Sprite::create(picture);
    s->setPosition(window.width * 0.5f, window.height * 0.5f);
    s->setScale(std::max(window.width / 960.0f, window.height / 640.0f));
    return s;
}
