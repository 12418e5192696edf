#pragma once
// The back key and the exit alert. A scene that takes the back key (every BaseScene) calls
// addExitFun when it is made and removeExitFun when it leaves; "back" then asks whether to quit.
//
//   core::addExitFun(scene);
//   core::showExitAlert();   // "YES" signs the agent out and ends the application
namespace engine {
class Node;
}

namespace core {

void addExitFun(engine::Node* target);
void removeExitFun(engine::Node* target);
// In host mode with the channel SDK on channel "000016" or "000005", the SDK's own "exit"
// when its user plug-in offers one; otherwise the native alert (one at a time).
void showExitAlert();

}  // namespace core
