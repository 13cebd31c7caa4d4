#pragma once
// Intrusive reference counting shared by nodes, actions, listeners and
// textures, plus the release pool that is drained once per frame.
//
// Ownership rules:
//  * A new object starts with one reference, owned by whoever called `new`.
//  * `create()` factories hand that reference to the release pool
//    (`autorelease`), so an object nobody retains is freed at the next drain.
//  * Parents retain their children, the scheduler retains running actions,
//    the stage retains the running scene. `Ptr<T>` retains for plain code.

#include <cstddef>
#include <vector>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++refs_; }
    // Drops one reference; the object is deleted when none remain.
    void release();
    // Hands one reference to the release pool, which drops it at the next drain.
    Ref* autorelease();
    int referenceCount() const { return refs_; }

    // Number of Ref objects alive in the process (for leak checks in tests).
    static std::size_t liveCount() { return live_; }

protected:
    Ref() { ++live_; }
    virtual ~Ref() { --live_; }

private:
    int refs_ = 1;
    static inline std::size_t live_ = 0;
};

// Holds autoreleased references until the end of the frame.
class ReleasePool {
public:
    static void add(Ref* object) { objects().push_back(object); }
    // Releases everything added so far, including what those releases add.
    static void drain();
    static std::size_t pending() { return objects().size(); }

private:
    static std::vector<Ref*>& objects();
};

// Convenience for `create()`: hands the new reference to the pool.
template <class T>
T* autoreleased(T* object) {
    if (object) object->autorelease();
    return object;
}

} // namespace engine
