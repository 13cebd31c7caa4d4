#pragma once
// What every fuzz target needs before its first input: a quiet log (the
// loaders log each refusal) and the pictures the seed files name.

#include "engine/base/Log.h"
#include "engine/graphics/Pictures.h"

namespace fuzz {

inline void setUpOnce() {
    static const bool done = [] {
        engine::setLogSink([](engine::LogPriority, const std::string&, const std::string&) {});
        for (const char* name : {"bg.png", "item.png", "star.png", "head.png", "body.png"})
            engine::Pictures::shared().add(name, engine::Texture::create(16, 16));
        return true;
    }();
    (void)done;
}

} // namespace fuzz
