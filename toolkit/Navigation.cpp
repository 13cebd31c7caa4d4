/*
 * Keeps the one installed navigation in a static made on first use; installing another destroys
 * the previous one.
 */
#include "toolkit/Navigation.h"

namespace {
std::unique_ptr<Navigation>& slot() {
    static std::unique_ptr<Navigation> navigation;
    return navigation;
}
} // namespace

void Navigation::install(std::unique_ptr<Navigation> navigation) { slot() = std::move(navigation); }

Navigation* Navigation::installed() { return slot().get(); }
