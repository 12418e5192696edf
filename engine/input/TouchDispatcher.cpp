#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/base/Guard.h"
#include "engine/scene/Node.h"

namespace engine {

void TouchDispatcher::touchBegan(Node* root, Vec2 location) {
    if (active_)
        touchCancelled();
    claims_.clear();
    if (!root)
        return;
    touch_ = Touch{touch_.id + 1, location, location, location};
    active_ = true;

    std::vector<Node*> order;
    root->collectInDrawOrder(order);
    std::reverse(order.begin(), order.end());  // front first

    struct Candidate {
        Node* node;
        std::shared_ptr<TouchListener> listener;
    };
    std::vector<Candidate> capturing, normal;
    for (Node* n : order) {
        if (!n->isRunning())
            continue;
        for (const auto& l : n->touchListeners())
            (l->capture ? capturing : normal).push_back({n, l});
    }
    auto offer = [&](std::vector<Candidate>& list) {
        for (auto& c : list) {
            if (!c.listener->enabled || !c.node->isRunning() || !c.listener->onBegan)
                continue;
            bool claimed = false;
            auto life = c.node->lifeToken();
            guarded([&] { claimed = c.listener->onBegan(touch_); });
            if (!claimed)
                continue;
            claims_.push_back({c.listener, life, c.node});
            if (c.listener->swallow)
                return true;
        }
        return false;
    };
    if (!offer(capturing))
        offer(normal);
}

bool TouchDispatcher::stillValid(const Claim& c) const {
    return !c.nodeLife.expired() && !c.listener.expired() && c.node->isRunning();
}

void TouchDispatcher::touchMoved(Vec2 location) {
    if (!active_)
        return;
    touch_.previousLocation = touch_.location;
    touch_.location = location;
    const auto claims = claims_;
    for (const auto& c : claims) {
        if (!stillValid(c))
            continue;
        auto l = c.listener.lock();
        if (l->onMoved)
            guarded([&] { l->onMoved(touch_); });
    }
}

void TouchDispatcher::finish(bool cancelled, Vec2 location) {
    if (!active_)
        return;
    active_ = false;
    touch_.previousLocation = touch_.location;
    touch_.location = location;
    const auto claims = std::move(claims_);
    claims_.clear();
    for (const auto& c : claims) {
        if (c.listener.expired() || c.nodeLife.expired())
            continue;
        auto l = c.listener.lock();
        // A node that left the scene mid-touch hears a cancel instead of the end.
        const bool gone = !c.node->isRunning();
        auto& fn = (cancelled || gone) ? l->onCancelled : l->onEnded;
        if (fn)
            guarded([&] { fn(touch_); });
    }
}

void TouchDispatcher::touchEnded(Vec2 location) {
    finish(false, location);
}
void TouchDispatcher::touchCancelled() {
    finish(true, touch_.location);
}

}  // namespace engine
