#include "engine/base/FreeOffFrame.h"

#ifndef __EMSCRIPTEN__
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

void freeOffFrame(std::vector<std::uint8_t>&& bytes) { std::vector<std::uint8_t>().swap(bytes); }

#else

namespace {

// One thread that frees what it is handed, for the life of the process. It
// is never stopped: buffers still queued at exit are reachable from it, and
// the system takes them back with the rest.
class Freeing {
public:
    Freeing() : thread_([this] { run(); }) {}

    void hand(std::vector<std::uint8_t>&& bytes) {
        {
            const std::lock_guard lock(mutex_);
            queue_.push_back(std::move(bytes));
        }
        wake_.notify_one();
    }

private:
    void run() {
        std::vector<std::vector<std::uint8_t>> taken;
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return !queue_.empty(); });
                taken.swap(queue_);
            }
            taken.clear(); // the buffers are freed here, outside the lock
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::vector<std::uint8_t>> queue_;
    std::thread thread_;
};

} // namespace

void freeOffFrame(std::vector<std::uint8_t>&& bytes) {
    if (bytes.capacity() < kFreeOffFrameFrom) {
        std::vector<std::uint8_t>().swap(bytes);
        return;
    }
    static Freeing* const freeing = new Freeing; // never destroyed: see Freeing
    freeing->hand(std::move(bytes));
    bytes = {};
}

#endif

} // namespace engine
