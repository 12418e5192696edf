#pragma once
// Hands single touches to the listeners of the running scene. Listeners are asked front to back
// in draw order; a capturing listener is asked before the rest of its own node's subtree, but
// never before anything outside it. "began" claims; every claimant hears the rest of the touch;
// a swallowing claimant hides the touch from every listener asked after it, so a dialog's
// swallowing layer holds the screen against capturing layers beneath it too. Listeners of nodes
// that are not running hear nothing; a node that leaves mid-touch gets a cancel, and so do the
// claimants beneath a dialog that comes mid-touch.
#include <memory>
#include <vector>

#include "engine/input/TouchListener.h"

namespace engine {

class Node;

class TouchDispatcher {
public:
    void touchBegan(Node* root, Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void touchCancelled();
    [[nodiscard]] bool isTouching() const { return active_; }

private:
    struct Claim {
        std::weak_ptr<TouchListener> listener;
        std::weak_ptr<void> nodeLife;
        Node* node;
    };
    bool stillValid(const Claim& c) const;
    void finish(bool cancelled, Vec2 location);
    void yieldToDialogsInFront();

    bool active_ = false;
    Touch touch_;
    Node* root_ = nullptr;
    std::weak_ptr<void> rootLife_;
    std::vector<Claim> claims_;
};

}  // namespace engine
