#pragma once
// The game's own globals (PimPlayer, PimMusic, ...) live in a context of their own, held by the
// core's context, so that leaving the game for the host can drop them all at once.
namespace core {

class GameContext {
public:
    virtual ~GameContext() = default;
};

}  // namespace core
