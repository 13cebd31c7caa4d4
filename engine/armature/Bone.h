#pragma once
// One bone of a skeletal animation: a named child of its Armature whose
// displays (the bone's pictures) are sprites among its children, so they
// draw like any sprite. Bones are direct children of the armature whatever
// their place in the rig; the bone hierarchy is followed in the transform.
//
// Transform: the bone's pose (rest pose or the current movement's key
// frames) in its parent bone's space, with the bone's own node fields as an
// adjustment on top: position added, rotation added, scale multiplied. So
// `setScale(0)` on a bone hides it (and its child bones) under any movement,
// and `setScale(1)` brings it back. Visibility and opacity of the bone node
// are the game's; the movement's opacity goes to the display.
//
// Lifetime: made and owned by its Armature; do not remove a bone from it.

#include <vector>

#include "engine/armature/ArmatureData.h"
#include "engine/formats/FilePictures.h"
#include "engine/scene/Sprite.h"

namespace engine {

class Bone : public Node {
public:
    // Used by Armature. `parent` is the parent bone (null for a root bone)
    // and must outlive this bone. Displays come from `pictures`: one whose
    // picture cannot be had is an empty sprite.
    static Bone* create(const BoneData& data, Bone* parent, formats::FilePictures& pictures);

    Bone* parentBone() const { return parent_; }
    // The pose the movement gives (before the bone's own adjustment).
    const BonePose& pose() const { return pose_; }
    // Applies a pose: places the bone and shows the pose's display.
    void setPose(const BonePose& pose);

    // Index of the shown display, -1 when none is shown.
    int displayIndex() const { return pose_.display; }
    int displayCount() const { return static_cast<int>(displays_.size()); }
    // The shown display's sprite, null when none is shown.
    Sprite* currentDisplay() const;
    // Shows display `index`, or none for -1; other indices are ignored.
    void changeDisplay(int index);

    // Bone space → armature space. Kept from one call to the next until the
    // bone's pose, its own position, rotation or scale, or a parent bone's
    // transform changes, so a bone a movement holds still costs no
    // recomputation however often it is drawn or hit-tested.
    Affine armatureTransform() const;
    // The bone's origin in the armature's space.
    Vec2 positionInArmature() const { return armatureTransform().apply(Vec2{}); }
    // Axis-aligned box of the shown display in the armature's space; an
    // empty box at the bone's origin when no display is shown.
    Rect displayBoundingBox() const;

    Affine nodeToParentTransform() const override { return armatureTransform(); }

protected:
    Bone() { setClassName("Bone"); }

private:
    // What the kept transform was made from.
    struct Placement {
        Vec2 position;
        float rotation = 0, scaleX = 1, scaleY = 1;
        std::uint64_t parentRevision = 0;
        bool operator==(const Placement&) const = default;
    };

    Bone* parent_ = nullptr;
    BonePose pose_;
    std::vector<Sprite*> displays_; // children of this bone
    mutable Placement placedBy_;
    mutable Affine armature_;
    mutable std::uint64_t revision_ = 0; // counts the transforms made; 0: none yet
};

} // namespace engine
