#pragma once
// Plays the movements of one Armature. Owned by the armature and reached
// through `Armature::animation()`; it lives as long as the armature.
//
// Time runs with the armature's frames while it is on the stage and not
// paused. A movement lasts its stored duration (frames / frame rate) unless
// `play` is given another one. A looping movement repeats for ever; a
// non-looping one holds its last pose.
//
// Movement events go to the handler at one point: the end of the
// armature's frame step, after the pose is applied, in the order they
// happened: "start" when a movement begins, "loop complete" at the end of
// each pass of a looping movement, "complete" when a non-looping one ends.
// A handler may start another movement; events the replaced movement still
// had waiting are dropped, and the new movement's "start" follows.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/armature/ArmatureData.h"

namespace engine {

class Armature;

enum class MovementEventType { Start, Complete, LoopComplete };
// "start", "complete", "loopComplete".
std::string_view movementEventName(MovementEventType type);

class ArmatureAnimation {
public:
    using Handler = std::function<void(Armature*, MovementEventType, const std::string& movementName)>;

    explicit ArmatureAnimation(Armature& armature) : armature_(armature) {}
    ArmatureAnimation(const ArmatureAnimation&) = delete;
    ArmatureAnimation& operator=(const ArmatureAnimation&) = delete;

    // Starts a movement from its first frame. `duration` in seconds (<= 0:
    // the movement's own); `loop` 0 no, 1 yes, < 0 the movement's own. An
    // unknown name or index logs one line and changes nothing.
    void play(std::string_view name, float duration = -1, int loop = -1);
    void playWithIndex(int index, float duration = -1, int loop = -1);

    // Name of the movement playing (or last played); empty before any.
    const std::string& currentMovementID() const;
    int currentMovementIndex() const { return movement_; }
    int movementCount() const;
    // Seconds into the current movement (within the current pass).
    float currentTime() const { return time_; }
    // Length of one pass of the current movement, in seconds (0 when none).
    float passDuration() const { return length_; }
    bool isLooping() const { return loop_; }
    // A non-looping movement that has reached its end.
    bool isComplete() const { return complete_; }

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // Moves to `seconds` into the current movement and applies the pose
    // (no events). Used to show a movement at a given moment.
    void gotoTime(float seconds);

    void setMovementEventHandler(Handler handler) { handler_ = std::move(handler); }
    // The handler as a member function; `target` must outlive the armature
    // or the handler must be replaced before it goes.
    template <class T, class Base>
        requires std::is_base_of_v<Base, T>
    void setMovementEventCallFunc(T* target, void (Base::*member)(Armature*, MovementEventType, const std::string&)) {
        setMovementEventHandler([target, member](Armature* a, MovementEventType t, const std::string& n) {
            (static_cast<Base*>(target)->*member)(a, t, n);
        });
    }

    // Advances by `dt` seconds, poses the bones and delivers the events
    // (called by the armature every frame).
    void update(float dt);

private:
    struct Event {
        MovementEventType type;
        std::string movement;
    };
    void applyPose();
    void deliverEvents();

    Armature& armature_;
    int movement_ = -1;
    float time_ = 0;
    float length_ = 0;
    bool loop_ = false;
    bool complete_ = false;
    bool paused_ = false;
    bool delivering_ = false;
    std::vector<Event> pending_;
    Handler handler_;
};

} // namespace engine
