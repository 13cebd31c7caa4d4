#include "engine/formats/Messages.h"

#include <cstdio>

namespace engine::formats {

std::string showNumber(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

} // namespace engine::formats
