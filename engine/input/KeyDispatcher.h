#pragma once
// Key presses by name ("back" for the phone's back key; Escape on the desktop) for listeners
// bound to nodes. Only listeners whose node is running hear them, front-most scene first.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Module.h"

namespace engine {

class Node;

class KeyDispatcher : public Module<KeyDispatcher> {
public:
    using Handle = unsigned long;
    static std::unique_ptr<KeyDispatcher> createDefault() { return std::make_unique<KeyDispatcher>(); }

    // The listener lives as long as the node; removing it earlier is optional.
    Handle addListener(const Node* owner, std::function<void(const std::string& key)> fn);
    void removeListener(Handle handle);
    void removeListenersOf(const Node* owner);
    void keyReleased(const std::string& key);
    [[nodiscard]] size_t count() const { return listeners_.size(); }

private:
    struct Listener {
        Handle handle;
        const Node* owner;
        std::weak_ptr<void> life;
        std::function<void(const std::string&)> fn;
    };
    std::vector<Listener> listeners_;
    Handle next_ = 1;
};

}  // namespace engine
