#pragma once
// The root of a running tree; its size is the design size of the screen.
#include <memory>

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static std::unique_ptr<Scene> create() { return std::make_unique<Scene>(); }
    Scene();
};

// A full-screen node for grouping; positioned by its bottom-left corner.
class Layer : public Node {
public:
    static std::unique_ptr<Layer> create() { return std::make_unique<Layer>(); }
    Layer();
};

}  // namespace engine
