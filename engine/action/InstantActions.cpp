/*
 * Each step makes one call on the target node, and does nothing when there is no target.
 */
#include "engine/action/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

void Show::execute() {
    if (target_)
        target_->setVisible(true);
}

void Hide::execute() {
    if (target_)
        target_->setVisible(false);
}

void RemoveSelf::execute() {
    if (target_)
        target_->removeFromParent(cleanup_);
}

}  // namespace engine
