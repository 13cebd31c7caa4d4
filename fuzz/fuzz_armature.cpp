// Feeds arbitrary text to the skeletal animation loader; what decodes is
// built, and every movement is played through while its bones are measured.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/ArmatureDecoder.h"
#include "engine/base/Ref.h"
#include "fuzz/FuzzSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::setUpOnce();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::ArmatureDataManager::shared().addArmatureText(text, "fuzz.ExportJson");
    engine::ArmatureDataManager::shared().clear();
    std::string problem;
    auto decoded = engine::decodeArmature(text, problem);
    if (!decoded) return 0;
    engine::Ptr<engine::Armature> armature =
        engine::Armature::createWithData(std::make_shared<const engine::ArmatureData>(std::move(*decoded)));
    auto& animation = armature->animation();
    animation.setMovementEventHandler([](engine::Armature* a, engine::MovementEventType type, const std::string&) {
        // Chain movements as the game does, so re-entrant plays are covered.
        if (type == engine::MovementEventType::Complete && a->animation().currentMovementIndex() + 1 < a->animation().movementCount())
            a->animation().playWithIndex(a->animation().currentMovementIndex() + 1);
    });
    for (int m = 0; m < animation.movementCount(); ++m) {
        animation.playWithIndex(m);
        for (int step = 0; step < 8; ++step) {
            armature->update(0.25f);
            for (engine::Bone* bone : armature->bones()) (void)bone->displayBoundingBox();
        }
    }
    armature = nullptr;
    engine::ReleasePool::drain();
    return 0;
}
