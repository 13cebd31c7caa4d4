/*
 * Builds the bone nodes from shared animation data and passes frame time on to the animation.
 * Bones are made in data order and bones_ keeps that order, because the animation finds them by
 * the same index. Updates are requested when the node enters the stage.
 */
#include "engine/armature/Armature.h"

#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/formats/FilePictures.h"
#include "engine/formats/Messages.h"

namespace engine {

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
    Armature* armature = autoreleased(new Armature());
    armature->setName(data->name);
    formats::FilePictures pictures("armature", data->name);
    for (const BoneData& b : data->bones) {
        // A parent must stand earlier in the data, as its node is looked up by index here; a
        // negative index means no parent.
        Bone* parent = b.parent >= 0 ? armature->bones_[static_cast<std::size_t>(b.parent)] : nullptr;
        Bone* bone = Bone::create(b, parent, pictures);
        armature->addChild(bone, b.z);
        armature->bones_.push_back(bone);
    }
    // Moved only now, since the loop still reads through data.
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
