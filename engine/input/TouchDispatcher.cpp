#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <unordered_set>

#include "engine/base/Guard.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

struct Candidate {
    Node* node;
    std::shared_ptr<TouchListener> listener;
};

// The order in which the listeners under root are asked: front to back as drawn, except that a
// node's capturing listeners come before everything of its own subtree (children drawn in front
// of it included), never before anything outside it. A subtree is contiguous in draw order, so
// walking front to back, a node's subtree starts at the first of its descendants met.
std::vector<Candidate> offerOrder(Node* root) {
    std::vector<Node*> order;
    root->collectInDrawOrder(order);
    std::reverse(order.begin(), order.end());  // front first

    std::vector<Candidate> out;
    std::unordered_set<const Node*> opened;
    std::vector<Node*> opening;
    for (Node* n : order) {
        if (!n->isRunning())
            continue;
        // The subtrees that start here: n's own and those of the ancestors not met before.
        opening.clear();
        for (Node* a = n; a && opened.insert(a).second; a = a == root ? nullptr : a->getParent())
            opening.push_back(a);
        for (auto a = opening.rbegin(); a != opening.rend(); ++a) {  // outermost first
            for (const auto& l : (*a)->touchListeners()) {
                if (l->capture)
                    out.push_back({*a, l});
            }
        }
        for (const auto& l : n->touchListeners()) {
            if (!l->capture)
                out.push_back({n, l});
        }
    }
    return out;
}

}  // namespace

void TouchDispatcher::touchBegan(Node* root, Vec2 location) {
    if (active_)
        touchCancelled();
    claims_.clear();
    if (!root)
        return;
    touch_ = Touch{touch_.id + 1, location, location, location};
    active_ = true;
    root_ = root;
    rootLife_ = root->lifeToken();

    // A swallowing claimant ends the offer: what follows is drawn beneath it, or is its own
    // subtree when it captures.
    for (auto& c : offerOrder(root)) {
        if (!c.listener->enabled || !c.node->isRunning() || !c.listener->onBegan)
            continue;
        bool claimed = false;
        auto life = c.node->lifeToken();
        guarded([&] { claimed = c.listener->onBegan(touch_); });
        if (!claimed)
            continue;
        claims_.push_back({c.listener, life, c.node});
        if (c.listener->swallow)
            return;
    }
}

// A dialog that came while the finger was down holds the screen as if it had been there at the
// start: what lies beneath it loses the touch, so a drag held through its coming moves nothing.
void TouchDispatcher::yieldToDialogsInFront() {
    if (claims_.empty() || rootLife_.expired() || !root_->isRunning())
        return;
    const auto order = offerOrder(root_);
    for (size_t i = 0; i < order.size(); ++i) {
        const auto& c = order[i];
        if (!c.listener->holdsScreen || !c.listener->enabled || !c.listener->onBegan)
            continue;
        bool holds = false;
        guarded([&] { holds = c.listener->onBegan(touch_); });
        if (!holds)
            continue;
        std::vector<Claim> beneath, kept;
        for (auto& claim : claims_) {
            auto l = claim.listener.lock();
            const bool under =
                l && std::any_of(order.begin() + static_cast<std::ptrdiff_t>(i) + 1, order.end(),
                                 [&](const Candidate& b) { return b.listener == l; });
            (under ? beneath : kept).push_back(claim);
        }
        claims_ = std::move(kept);
        for (const auto& claim : beneath) {
            auto l = claim.listener.lock();
            if (!claim.nodeLife.expired() && l->onCancelled)
                guarded([&] { l->onCancelled(touch_); });
        }
        return;
    }
}

bool TouchDispatcher::stillValid(const Claim& c) const {
    return !c.nodeLife.expired() && !c.listener.expired() && c.node->isRunning();
}

void TouchDispatcher::touchMoved(Vec2 location) {
    if (!active_)
        return;
    touch_.previousLocation = touch_.location;
    touch_.location = location;
    yieldToDialogsInFront();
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
    touch_.previousLocation = touch_.location;
    touch_.location = location;
    if (!cancelled)
        yieldToDialogsInFront();
    active_ = false;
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
