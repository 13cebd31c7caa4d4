/*
 * Maps each layout class to its printed name, "?" for other values.
 */
#include "engine/layout/LayoutData.h"

namespace engine {

std::string_view layoutClassName(LayoutClass kind) {
    switch (kind) {
    case LayoutClass::Node: return "node";
    case LayoutClass::Sprite: return "sprite";
    }
    return "?";
}

} // namespace engine
