// Feeds arbitrary bytes to the layout loader: decoding and building.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/layout/LayoutBuilder.h"
#include "fuzz/FuzzSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::setUpOnce();
    engine::loadLayout(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.csb");
    engine::ReleasePool::drain();
    return 0;
}
