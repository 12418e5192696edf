#pragma once
// The global scheduler: repeating timers and one-shot delayed calls on the director's time.
// A handle cancels its timer; a cancelled timer never fires, even later in the same frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Scheduler {
public:
    using Handle = std::uint64_t;
    using Callback = std::function<void(float dt)>;

    // Fires every `interval` seconds (0 = every frame), at most once per frame.
    Handle scheduleRepeat(Callback fn, float interval, bool paused = false);
    // The same, bound to an owner's life token: once the owner is gone the timer ends itself.
    Handle scheduleRepeat(Callback fn, float interval, std::weak_ptr<void> owner);
    // Fires once after `delay` seconds.
    Handle scheduleOnce(std::function<void()> fn, float delay);
    void unschedule(Handle handle);
    void unscheduleAll();
    void setPaused(Handle handle, bool paused);
    [[nodiscard]] bool isScheduled(Handle handle) const;
    [[nodiscard]] size_t count() const;

    void tick(float dt);

private:
    struct Timer {
        Handle handle;
        Callback fn;
        float interval;
        float elapsed;
        bool once;
        bool paused;
        bool cancelled;
        std::weak_ptr<void> owner;
        bool owned = false;
    };
    std::vector<Timer> timers_;
    Handle next_ = 1;
};

}  // namespace engine
