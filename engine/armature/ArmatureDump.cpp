/*
 * Adds armature fields to scene dumps through a callback, which leaves nodes of other types alone.
 */
#include "engine/armature/ArmatureDump.h"

#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/headless/SceneDump.h"

namespace engine {

namespace {

void dumpArmature(const Node& node, JsonWriter& out) {
    const auto* armature = dynamic_cast<const Armature*>(&node);
    if (!armature) return;
    const ArmatureAnimation& animation = armature->animation();
    out.field("animation", armature->data().name);
    out.field("movement", animation.currentMovementID());
    // Bone boxes come in the armature's space; this one transform carries each of them to the
    // window.
    const Affine toWindow = armature->nodeToWorldTransform();
    out.key("bones").beginArray();
    for (const Bone* bone : armature->bones()) {
        out.beginObject();
        out.field("name", bone->name()).field("display", bone->displayIndex());
        writeBox(out, toWindow.apply(bone->displayBoundingBox()));
        out.endObject();
    }
    out.endArray();
}

} // namespace

void addArmatureDumpFields() {
    // The initialiser of a function-local static runs once, even with several threads calling, so
    // the callback is registered a single time.
    static const bool added = [] {
        addDumpExtension(dumpArmature);
        return true;
    }();
    (void)added;
}

} // namespace engine
