#pragma once

namespace engine {

// The numbers the movement-event handlers receive.
enum class MovementEventType { START = 0, COMPLETE = 1, LOOP_COMPLETE = 2 };

}  // namespace engine
