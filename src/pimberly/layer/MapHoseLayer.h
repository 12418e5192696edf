#pragma once
// The top layer of the map: house buttons, door spots, decorations and the table-placed animals
// from the map table, its own animals and insects, and the white bear that walks along the path
// to a tapped door spot. A tapped house opens the house-entry dialog at once.
//
//   auto* layer = mapNode->addChild(std::make_unique<MapHoseLayer>());
//   layer->toHose(7, 7, {2202, 510}, {2202, 510});  // walks the bear to house 7's door
//   layer->moveInHose(7);                           // opens house 7's entry dialog
#include <string>
#include <vector>

#include <functional>

#include "core/base/BaseNode.h"
#include "engine/render/Types.h"
#include "engine/scene/Scheduler.h"

namespace engine {
class Armature;
class Button;
class Node;
}  // namespace engine

namespace pim {

class MapHoseLayer : public core::BaseNode {
public:
    static constexpr int kHouseFrontZ = 1112;
    static constexpr int kBearZ = 1111;
    static constexpr float kReturnDelay = 2;
    static constexpr float kMoleDelay = 4;

    MapHoseLayer();
    ~MapHoseLayer() override;

    void toHose(int num, int row, engine::Vec2 pos, engine::Vec2 doorPos);
    void moveInHose(int num);
    void enterHose(int num, float offset);
    void toWalk(int point, engine::Vec2 doorPos, int dir);
    void onEveryFrame(float dt) {}
    void moveHose(float offset);
    void onExit() override;

    [[nodiscard]] bool isCanClick() const { return canClick; }
    [[nodiscard]] bool isBearWalk() const { return bearWalk; }
    [[nodiscard]] engine::Armature* getBear() const { return bear_; }
    [[nodiscard]] size_t pendingTimerCount() const;
    // Every animation file the layer registers while it lives.
    [[nodiscard]] static const std::vector<std::string>& animationFiles();

private:
    engine::Armature* addArmature(const std::string& name, engine::Vec2 pos, int z,
                                  const std::string& movement = {});
    void addRows();
    void addTableAnimal(const std::string& pic, engine::Vec2 pos);
    void addRisingAnimal(const std::string& name, engine::Vec2 rest, float rise, const std::string& sound);
    void addOnceAnimal(engine::Armature* armature, const std::string& sound, bool soundAfter,
                       engine::Node* area);
    void addMole(engine::Armature* mole, engine::Node* area);
    void addGrasshopper(engine::Armature* hopper, engine::Node* area);
    void addBear();
    void addBee();
    void addButterfly(const std::string& file, const std::string& movement, engine::Vec2 start);
    void flyBee();
    void flyButterfly(engine::Armature* butterfly);
    void startMoleGoTimer(engine::Armature* mole);
    // Calls fn on the first event of a touch inside `node`, without claiming the touch.
    void onTouchFirst(engine::Node* node, std::function<void()> fn, bool swallow = false);
    engine::Scheduler::Handle after(float seconds, std::function<void()> fn);
    void stopSounds();
    void playEffect(const std::string& name, bool loop = false);
    [[nodiscard]] float scrollOffset() const;

    bool canClick = false;
    bool bearWalk = false;
    bool moleAccepts_ = true;
    bool hopperJumping_ = false;
    engine::Armature* bear_ = nullptr;
    engine::Node* beeHolder_ = nullptr;
    std::vector<engine::Node*> decorations_;
    std::vector<engine::Scheduler::Handle> timers_;
};

}  // namespace pim
