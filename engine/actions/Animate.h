#pragma once
// Frame animation: shows pictures one after another on a sprite.

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ptr.h"
#include "engine/graphics/Texture.h"

namespace engine {

class Sprite;

class Animate final : public Action {
public:
    // Each picture shows for `delayPerFrame` seconds; the whole list plays
    // `loops` times. With `restoreFirst` the sprite shows the picture it had
    // before the animation when it ends (none, if it had none). Only runs on sprites.
    static Animate* create(std::vector<std::string> pictures, double delayPerFrame, unsigned loops = 1,
                           bool restoreFirst = false);
    // Pictures named by a printf pattern with one %d, numbered first..last.
    static std::vector<std::string> numberedPictures(const char* pattern, int first, int last);

    void start(Node* target) override;
    void update(double t) override;

private:
    Animate(std::vector<std::string> pictures, double delay, unsigned loops, bool restore);
    std::vector<std::string> pictures_;
    unsigned loops_;
    bool restore_;
    std::string original_;
    Ptr<Texture> originalTexture_;
    Rect originalRect_;
    int shown_ = -1;
};

} // namespace engine
