#include "engine/base/Ref.h"

#include <cassert>

namespace engine {

void Ref::release() {
    assert(refs_ > 0 && "released more often than retained");
    if (--refs_ == 0) delete this;
}

Ref* Ref::autorelease() {
    ReleasePool::add(this);
    return this;
}

std::vector<Ref*>& ReleasePool::objects() {
    static std::vector<Ref*> pool;
    return pool;
}

void ReleasePool::drain() {
    auto& pool = objects();
    // Releasing may free objects whose destructors autorelease others; keep
    // draining until nothing is left.
    while (!pool.empty()) {
        std::vector<Ref*> batch;
        batch.swap(pool);
        for (Ref* r : batch) r->release();
    }
}

} // namespace engine
