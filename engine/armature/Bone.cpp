/*
 * Places a bone and switches between its display sprites. A pose is stored by setPose and turned
 * into a matrix only when armatureTransform is asked for it. The matrix is kept with the values it
 * was made from, and a revision number tells child bones that their parent has moved.
 */
#include "engine/armature/Bone.h"

#include <cmath>
#include <numbers>

#include "engine/formats/Messages.h"

namespace engine {

namespace {

// Scale, then rotate (degrees, clockwise), then move: the node convention.
Affine poseTransform(Vec2 position, float rotation, float scaleX, float scaleY) {
    // The sign turns clockwise degrees into counter-clockwise radians: 90 gives cs = 0 and sn =
    // -1, so the x axis turns to (0, -1).
    const float radians = -rotation * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(radians), sn = std::sin(radians);
    return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, position.x, position.y};
}

} // namespace

Bone* Bone::create(const BoneData& data, Bone* parent, formats::FilePictures& pictures) {
    Bone* bone = autoreleased(new Bone());
    bone->setName(data.name);
    bone->parent_ = parent;
    for (const DisplayData& d : data.displays) {
        Sprite* sprite = pictures.sprite(d.picture, "bone " + formats::quoted(data.name));
        sprite->setAnchorPoint(d.anchor);
        sprite->setPosition(d.offset);
        sprite->setVisible(false);
        bone->addChild(sprite);
        bone->displays_.push_back(sprite);
    }
    // Comes after the loop because changeDisplay checks the index against the displays added so
    // far.
    bone->setPose(data.rest);
    return bone;
}

void Bone::setPose(const BonePose& pose) {
    pose_ = pose;
    changeDisplay(pose.display);
    if (Sprite* shown = currentDisplay()) shown->setOpacity(pose.opacity);
}

Sprite* Bone::currentDisplay() const {
    return pose_.display >= 0 && pose_.display < displayCount() ? displays_[static_cast<std::size_t>(pose_.display)]
                                                                 : nullptr;
}

void Bone::changeDisplay(int index) {
    if (index < -1 || index >= displayCount()) return;
    for (int i = 0; i < displayCount(); ++i) displays_[static_cast<std::size_t>(i)]->setVisible(i == index);
    pose_.display = index;
}

Affine Bone::armatureTransform() const {
    // The parent goes first: this call brings its revision_ up to date before it is read into now.
    const Affine parent = parent_ ? parent_->armatureTransform() : Affine::identity();
    const Placement now{pose_.position + position(), pose_.rotation + rotation(), pose_.scaleX * scaleX(),
                        pose_.scaleY * scaleY(), parent_ ? parent_->revision_ : 0};
    // The revision test forces the first computation. A root bone at the default pose would
    // otherwise equal the default placedBy_ and look already done.
    if (revision_ == 0 || !(now == placedBy_)) {
        armature_ = parent * poseTransform(now.position, now.rotation, now.scaleX, now.scaleY);
        placedBy_ = now;
        // Child bones hold the old number in their placement, so they recompute on their next
        // call.
        ++revision_;
    }
    return armature_;
}

Rect Bone::displayBoundingBox() const {
    const Sprite* shown = currentDisplay();
    if (!shown) return {positionInArmature(), Size{}};
    const Size s = shown->contentSize();
    // The picture's rectangle goes through the sprite's own transform first, then the bone's.
    return (armatureTransform() * shown->nodeToParentTransform()).apply(Rect{0, 0, s.width, s.height});
}

} // namespace engine
