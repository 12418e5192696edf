#include "engine/scene/Director.h"

#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

namespace engine {

Director::Director() = default;

Director::~Director() {
    shutdown();
}

void Director::shutdown() {
    if (running_) {
        if (running_->isRunning())
            running_->onExit();
        running_->cleanup();
        running_.reset();
    }
    pending_.reset();
    scheduler_.unscheduleAll();
    scheduler_.tick(0);
    purgeRemoved();
}

void Director::runWithScene(std::unique_ptr<Scene> scene) {
    if (!scene)
        return;
    if (running_) {
        replaceScene(std::move(scene));
        return;
    }
    running_ = std::move(scene);
    running_->onEnter();
}

void Director::replaceScene(std::unique_ptr<Scene> scene) {
    if (scene)
        pending_ = std::move(scene);
}

void Director::applyPendingScene() {
    if (!pending_)
        return;
    // Called before tick() too: what the new scene starts still waits for this frame's steps.
    const bool wasTicking = ticking_;
    ticking_ = true;
    std::unique_ptr<Scene> next = std::move(pending_);
    if (running_) {
        if (running_->isRunning())
            running_->onExit();
        running_->cleanup();
        removed_.push_back(std::unique_ptr<Node>(running_.release()));
        sceneReplaced_ = true;
    }
    running_ = std::move(next);
    running_->onEnter();
    ticking_ = wasTicking;
}

void Director::tick(float dt) {
    ticking_ = true;
    applyPendingScene();
    scheduler_.tick(dt);
    if (running_) {
        stepList_.clear();
        running_->collectInDrawOrder(stepList_);
        for (Node* n : stepList_)
            if (n->isRunning())
                n->step(dt);
    }
    totalTime_ += dt;
    ticking_ = false;
    ++frames_;
    purgeRemoved();
    if (std::exchange(sceneReplaced_, false))
        releaseUnusedImages();
    else if (TextureCache::installed())
        TextureCache::instance().trimUnused();
}

// Once the old scene is gone, what only the caches still hold belongs to no live node: every
// screen visited would otherwise stay in memory. A later use loads it again.
void Director::releaseUnusedImages() {
    if (SpriteFrameCache::installed())
        SpriteFrameCache::instance().removeUnusedSpriteFrames();
    if (TextureCache::installed())
        TextureCache::instance().removeUnused();
#if defined(__GLIBC__)
    // glibc keeps freed pages below a live chunk: without this, where the allocator happened to
    // place a scene's pictures decides whether they stay resident for the rest of the run.
    malloc_trim(0);
#endif
}

void Director::drawScene(Renderer& renderer, Color4B clear) {
    renderer.beginFrame(clear);
    if (running_)
        running_->visit(renderer, Affine::identity(), 255, Color3B::white());
    renderer.endFrame();
}

Size Director::getWinSize() const {
    return Renderer::instance().designSize();
}

void Director::deferDelete(std::unique_ptr<Node> node) {
    if (node)
        removed_.push_back(std::move(node));
}

void Director::purgeRemoved() {
    // Destroying a node may remove others; keep going until nothing is left.
    while (!removed_.empty()) {
        auto batch = std::move(removed_);
        removed_.clear();
        batch.clear();
    }
}

}  // namespace engine
