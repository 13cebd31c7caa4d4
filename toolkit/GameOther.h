#pragma once
// Class-level toolkit shared by every screen: the window scale factors,
// the hit tests that decide what a touch touched, node search, sprite
// cloning, platform particle names, the guidance hands and arrow. The run's
// food counters are kept in toolkit/Progress.h.

#include <functional>
#include <string>

#include "engine/base/Ptr.h"
#include "engine/math/Geometry.h"
#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/scene/Sprite.h"
#include "toolkit/Progress.h"

class GameOther : public progress::GameOther {
public:
    // ---- window scale factors (design canvas 1024 x 768) ---------------------
    // The smaller of width / 1024 and height / 768: the whole canvas visible.
    // The scale of every picture made in code.
    static float getWindowSmallScale();
    // The larger of the two: the canvas covers the window.
    static float getWindowBigScale();
    static float getWindowWidthScale();  // width / 1024
    static float getWindowHeightScale(); // height / 768

    // ---- hit tests (point in window coordinates) ------------------------------
    // The point lies on the node's content rectangle (edges included); fails
    // for a missing or hidden node, a hidden parent or an opacity of 0.
    static bool getIsClickNode(engine::Node* node, engine::Vec2 point);
    // As getIsClickNode, and the node's picture is drawn there (not clear);
    // a node with no picture file is drawn all over its rectangle.
    static bool isDrawnAt(engine::Node* node, engine::Vec2 point);
    // A square of side `size` around the point meets the node's content
    // rectangle. Unless `ignoreState`, the node must be visible with an
    // opacity above 0 (its parent plays no part).
    static bool getIsClickRectNode(engine::Node* node, engine::Vec2 point, int size, bool ignoreState);
    // As above, against the inner box from a quarter to a half of the node's size.
    static bool getIsClickRectNodeScale(engine::Node* node, engine::Vec2 point, int size, bool ignoreState);

    // ---- keeping clear ----------------------------------------------------------
    // Moves `node` left, just as far as it takes for its box to leave the
    // control's box (in the window) with a small gap; nothing when clear.
    static void keepLeftOf(engine::Node* node, const engine::Node* control);
    static constexpr float kClearGap = 6; // design points

    // A square of side `size` around the point meets the box of the bone's
    // shown display, in window coordinates, its size times the small scale.
    // Fails for a missing, hidden or transparent bone.
    static bool getIsBoneClickRectNode(engine::Bone* bone, engine::Armature* armature, engine::Vec2 point, int size);

    // The size of what a skeletal animation shows as it stands: the box
    // around its bones' shown pictures. Armatures have no content size of
    // their own; a screen that places or moves one by its size gives it this.
    static engine::Size getArmatureSize(engine::Armature* armature);

    // ---- search and cloning -------------------------------------------------
    // Depth first, the node itself before its children; null when none matches.
    static engine::Node* seekNodeByTag(engine::Node* node, int tag);
    static engine::Node* seekNodeByName(engine::Node* node, const std::string& name);
    // A new sprite with the source's texture, rotation, flips, anchor and
    // name, and a copy of each visible child (tag, name, position, scale).
    static engine::Sprite* cloneSprite(engine::Sprite* sprite);
    // The particle file of a base name on this platform: name + "_android.plist".
    static std::string getPlatformPlist(const char* name);

    // ---- guidance -----------------------------------------------------------
    // The name of what touches pass through: the full-window shade under the
    // dialog box, the hint arrow, the jigsaw's parts that are not picked up.
    static constexpr const char* kNoClickName = "noclick";
    static constexpr int kSlidingHandTag = 1001;
    static constexpr int kTapHandUpTag = 1003;
    static constexpr int kTapHandDownTag = 1004;
    // A hand slides from `from` to `to` three times, then goes. With
    // `toIsBone`, `to` is a bone and the hand points at the middle of its
    // shown display.
    static void handFunc(engine::Node* layer, engine::Node* from, engine::Node* to, bool toIsBone = false);
    static void removeHandFunc(engine::Node* layer);
    // A hand wiggles beside `node`, in its parent, three times.
    static void shakeHand(engine::Node* node);
    // A hand taps three times over `target`; offsets in half hand pictures.
    static void clickHandFunc(engine::Node* layer, engine::Node* target, float fx, float fy, bool flag);
    static void removeClickHandFunc(engine::Node* layer);
    // Runs `hint` on `layer` every `seconds`, the first time `seconds` from
    // now; called again (on a touch), the wait starts anew.
    static void hintAfterIdle(engine::Node* layer, double seconds, std::function<void()> hint);
    static constexpr int kIdleHintTag = 0x11D1; // the layer's action waiting to hint
    static constexpr double kIdleHintWait = 6;  // seconds without a touch before a hint
    // A bobbing arrow at `point` of `parent`, unless one is already shown.
    static void arrowFunc(engine::Node* parent, engine::Vec2 point, bool fromAbove);
    static void arrowRemoveFunc();
    // The one arrow on screen, if any. Retained, and forgotten as soon as it
    // has left the stage (its room was replaced), so it can never dangle.
    static engine::Sprite* arrow();

private:
    // Moves the hand from `start` to `target` three times, then removes it.
    static void runSlidingHand(engine::Sprite* hand, engine::Vec2 start, engine::Vec2 target);
    static engine::Ptr<engine::Sprite> arrowSprite;
};
