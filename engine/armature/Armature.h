#pragma once
// A skeletal animation on the stage: a node whose children are its bones
// (named after them, in drawing order by the bones' z), posed by its
// ArmatureAnimation. Content size 0 and anchor (0, 0): its position is
// the rig's origin.
//
// Made from data registered with ArmatureDataManager; several armatures may
// share one registration. The data stays alive as long as any armature
// made from it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/Bone.h"

namespace engine {

class Armature : public Node {
public:
    // The armature registered under `name`, autoreleased; null after one log
    // line when no file has registered that name.
    static Armature* create(const std::string& name);
    // From registered data. A display whose picture cannot be had is an empty
    // sprite (the picture loader logs the one line naming it); the rest of
    // the rig shows and moves as ever.
    static Armature* createWithData(std::shared_ptr<const ArmatureData> data);

    const ArmatureData& data() const { return *data_; }
    ArmatureAnimation& animation() { return animation_; }
    const ArmatureAnimation& animation() const { return animation_; }
    // The bone of that name, or null.
    Bone* bone(std::string_view name) const;
    // Every bone, in the file's order (parents before children).
    const std::vector<Bone*>& bones() const { return bones_; }

    void onEnter() override;
    void update(float dt) override;

protected:
    Armature() : animation_(*this) { setClassName("Armature"); }

private:
    std::shared_ptr<const ArmatureData> data_;
    std::vector<Bone*> bones_; // children of this node
    ArmatureAnimation animation_;
};

} // namespace engine
