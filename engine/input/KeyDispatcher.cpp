/*
 * Passes a released key to the listeners whose owner node is alive and running. The weak life
 * token kept beside each owner pointer shows whether that pointer may still be followed.
 */
#include "engine/input/KeyDispatcher.h"

#include <algorithm>

#include "engine/base/Guard.h"
#include "engine/scene/Node.h"

namespace engine {

KeyDispatcher::Handle KeyDispatcher::addListener(const Node* owner,
                                                 std::function<void(const std::string&)> fn) {
    // 0 means nothing was registered; real handles start at 1.
    if (!owner || !fn)
        return 0;
    Handle h = next_++;
    listeners_.push_back({h, owner, owner->lifeToken(), std::move(fn)});
    return h;
}

void KeyDispatcher::removeListener(Handle handle) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.handle == handle; });
}

void KeyDispatcher::removeListenersOf(const Node* owner) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.owner == owner; });
}

void KeyDispatcher::keyReleased(const std::string& key) {
    std::erase_if(listeners_, [](const Listener& l) { return l.life.expired(); });
    const auto snapshot = listeners_;  // a listener may add or remove others
    for (const auto& l : snapshot) {
        // Expiry is tested again because an earlier listener may have destroyed this owner, and
        // first because the next test dereferences it.
        if (l.life.expired() || !l.owner->isRunning())
            continue;
        guarded([&] { l.fn(key); });
    }
}

}  // namespace engine
