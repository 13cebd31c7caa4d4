// Feeds arbitrary text to the particle file loader; what loads is run for
// a few seconds of frames, stopped and restarted.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "fuzz/FuzzSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::setUpOnce();
    engine::Ptr<engine::ParticleSystem> system =
        engine::ParticleSystem::createWithText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.plist");
    if (system) {
        for (int frame = 0; frame < 30; ++frame) system->update(0.1f);
        system->stopSystem();
        system->update(0.5f);
        system->resetSystem();
        system->update(0.1f);
    }
    system = nullptr;
    engine::ReleasePool::drain();
    return 0;
}
