#include "engine/armature/Armature.h"

#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/headless/SceneDump.h"
#include "engine/formats/Messages.h"

namespace engine {

namespace {

// Scene dumps show each armature's animation and movement, and each bone's display.
void addDumpFieldsOnce() {
    static const bool added = [] {
        addDumpExtension([](const Node& node, JsonWriter& out) {
            if (const auto* a = dynamic_cast<const Armature*>(&node)) {
                const ArmatureAnimation& animation = a->animation();
                out.field("animation", a->data().name)
                    .field("movement", animation.currentMovementID())
                    .field("movementTime", static_cast<double>(animation.currentTime()))
                    .field("paused", animation.isPaused());
            } else if (const auto* b = dynamic_cast<const Bone*>(&node)) {
                out.field("display", b->displayIndex());
            }
        });
        return true;
    }();
    (void)added;
}

} // namespace

Armature* Armature::create(const std::string& name) {
    auto data = ArmatureDataManager::shared().find(name);
    if (!data) {
        log(LogPriority::Error, "armature", "%s: no animation of this name is registered",
            formats::quoted(name).c_str());
        return nullptr;
    }
    return createWithData(std::move(data));
}

Armature* Armature::createWithData(std::shared_ptr<const ArmatureData> data) {
    if (!data) return nullptr;
    addDumpFieldsOnce();
    Armature* armature = autoreleased(new Armature());
    armature->setName(data->name);
    for (const BoneData& b : data->bones) {
        Bone* parent = b.parent >= 0 ? armature->bones_[static_cast<std::size_t>(b.parent)] : nullptr;
        Bone* bone = Bone::create(b, parent);
        armature->addChild(bone, b.z);
        armature->bones_.push_back(bone);
    }
    armature->data_ = std::move(data);
    return armature;
}

Bone* Armature::bone(std::string_view name) const {
    for (Bone* b : bones_) {
        if (b->name() == name) return b;
    }
    return nullptr;
}

void Armature::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void Armature::update(float dt) { animation_.update(dt); }

} // namespace engine
