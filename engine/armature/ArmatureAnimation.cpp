/*
 * Keeps the play position of one movement and turns it into bone poses and events. playWithIndex()
 * resets the state, update() advances the time and wraps or completes it, and applyPose() sets the
 * bones for the resulting frame. Events wait in pending_ and are handed out at the end of
 * update(), so a handler sees the new pose and may itself start another movement.
 */
#include "engine/armature/ArmatureAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "engine/base/Ptr.h"
#include "engine/formats/Messages.h"

namespace engine {

namespace {

float mix(float a, float b, float t) { return a + (b - a) * t; }

// The pose of a track at frame `f` (fractional).
BonePose sampleTrack(const BoneTrack& track, float f) {
    const auto& keys = track.frames;
    if (f <= static_cast<float>(keys.front().frame)) return keys.front().pose;
    if (f >= static_cast<float>(keys.back().frame)) return keys.back().pose;
    // After the two returns above, f lies strictly between the first and last key, so next is a
    // real key with another before it. This needs keys in frame order. Keys at 0, 10 and 20 with f
    // = 12 give a at 10, b at 20 and 0.2 before easing.
    const auto next = std::upper_bound(keys.begin(), keys.end(), f,
                                       [](float v, const KeyFrame& k) { return v < static_cast<float>(k.frame); });
    const KeyFrame& b = *next;
    const KeyFrame& a = *(next - 1);
    const float t = applyEasing(a.easing, (f - static_cast<float>(a.frame)) / static_cast<float>(b.frame - a.frame));
    BonePose p = a.pose; // the display changes at key frames
    p.position = {mix(a.pose.position.x, b.pose.position.x, t), mix(a.pose.position.y, b.pose.position.y, t)};
    p.rotation = mix(a.pose.rotation, b.pose.rotation, t);
    p.scaleX = mix(a.pose.scaleX, b.pose.scaleX, t);
    p.scaleY = mix(a.pose.scaleY, b.pose.scaleY, t);
    p.opacity = static_cast<std::uint8_t>(std::lround(mix(a.pose.opacity, b.pose.opacity, t)));
    return p;
}

} // namespace

std::string_view movementEventName(MovementEventType type) {
    switch (type) {
    case MovementEventType::Start: return "start";
    case MovementEventType::Complete: return "complete";
    case MovementEventType::LoopComplete: return "loopComplete";
    }
    return "?";
}

const std::string& ArmatureAnimation::currentMovementID() const {
    static const std::string none;
    return movement_ >= 0 ? armature_.data().movements[static_cast<std::size_t>(movement_)].name : none;
}

int ArmatureAnimation::movementCount() const { return static_cast<int>(armature_.data().movements.size()); }

void ArmatureAnimation::play(std::string_view name, float duration, int loop) {
    const int index = armature_.data().movementIndex(name);
    if (index < 0) {
        log(LogPriority::Error, "armature", "%s: no movement %s", formats::quoted(armature_.data().name).c_str(),
            formats::quoted(name).c_str());
        return;
    }
    playWithIndex(index, duration, loop);
}

void ArmatureAnimation::playWithIndex(int index, float duration, int loop) {
    if (index < 0 || index >= movementCount()) {
        log(LogPriority::Error, "armature", "%s: no movement with index %d (it has %d)",
            formats::quoted(armature_.data().name).c_str(), index, movementCount());
        return;
    }
    const MovementData& m = armature_.data().movements[static_cast<std::size_t>(index)];
    movement_ = index;
    time_ = 0;
    // Without a positive duration the length comes from the data: 30 frames at 24 per second last
    // 1.25 seconds.
    length_ = duration > 0 ? duration : static_cast<float>(m.duration) / armature_.data().frameRate;
    // A negative value keeps the movement's own setting, 0 plays once and anything above loops.
    loop_ = loop < 0 ? m.loop : loop > 0;
    complete_ = false;
    pending_.clear(); // what the replaced movement still had to say is moot
    pending_.push_back({MovementEventType::Start, m.name});
    applyPose();
}

void ArmatureAnimation::gotoTime(float seconds) {
    // Clamping would let a NaN through, so it is turned away first.
    if (movement_ < 0 || !std::isfinite(seconds)) return;
    time_ = std::clamp(seconds, 0.0f, length_);
    applyPose();
}

void ArmatureAnimation::update(float dt) {
    if (movement_ >= 0 && !paused_ && !complete_ && dt > 0) {
        const std::string& name = currentMovementID();
        time_ += dt;
        if (time_ >= length_) {
            if (loop_) {
                // One event per pass; a huge step still reports at least one.
                const float passes = std::floor(time_ / length_);
                time_ -= passes * length_;
                // With a length of 0.5, a time of 1.2 is two passes and leaves 0.2. All passes
                // come off the time, but at most 16 are reported.
                const int reported = static_cast<int>(std::min(passes, 16.0f));
                for (int i = 0; i < reported; ++i) pending_.push_back({MovementEventType::LoopComplete, name});
            } else {
                time_ = length_;
                complete_ = true;
                pending_.push_back({MovementEventType::Complete, name});
            }
        }
        applyPose();
    }
    // Outside the condition, so a queued start event also goes out while paused.
    deliverEvents();
}

void ArmatureAnimation::applyPose() {
    const ArmatureData& data = armature_.data();
    const auto& bones = armature_.bones();
    // Back to rest first, or a bone without a track in this movement would keep the pose of the
    // one before.
    for (std::size_t i = 0; i < bones.size(); ++i) bones[i]->setPose(data.bones[i].rest);
    if (movement_ < 0) return;
    const MovementData& m = data.movements[static_cast<std::size_t>(movement_)];
    // Time is scaled to frames, so another length only alters the speed: 0.5 of 2 seconds in a 40
    // frame movement is frame 10.
    const float frame = length_ > 0 ? time_ / length_ * static_cast<float>(m.duration) : 0;
    for (const BoneTrack& track : m.tracks) bones[static_cast<std::size_t>(track.bone)]->setPose(sampleTrack(track, frame));
}

void ArmatureAnimation::deliverEvents() {
    if (delivering_) return; // a handler's play() is delivered by the loop below
    delivering_ = true;
    Ptr<Armature> keep(&armature_); // a handler may remove the armature
    while (!pending_.empty()) {
        const Event e = pending_.front();
        // Taken off before the call, because a handler's play() clears the queue.
        pending_.erase(pending_.begin());
        if (handler_) handler_(&armature_, e.type, e.movement);
    }
    // Must happen while keep still holds the armature, which owns this object and may go when the
    // scope ends.
    delivering_ = false;
}

} // namespace engine
