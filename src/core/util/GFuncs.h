#pragma once
// The core's utility table: showing views on the running scene, geometry, text splitting,
// comma-separated tables, stock actions and a label helper. One instance lives in the core
// context; most operations need no state and are static.
//
//   core::G().GFuncs->showWin(std::make_unique<SetDialog>());     // z-order 9999
//   auto parts = core::GFuncs::split("a,,b,", ",");               // {"a", "b"}
//   node->runAction(core::GFuncs::getShakeAction());
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "engine/device/Random.h"
#include "engine/render/Types.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
class Label;
}

namespace core {

class GFuncs {
public:
    static constexpr int kWinZOrder = 9999;
    using Collector = std::function<void(std::vector<std::string>& list, const std::string& piece)>;

    // Draws randomNum (1000 to 50000) from the given source.
    explicit GFuncs(engine::Random& random);

    // Adds the view to the running scene; a later view at the same z-order lies above an earlier
    // one. Without a running scene the view is dropped with an error line and nullptr returned.
    template <class T>
    T* showWin(std::unique_ptr<T> win, int index = kWinZOrder) {
        auto* scene = engine::Director::instance().getRunningScene();
        if (!scene || !win) {
            engine::logError("GFuncs:showWin 没有运行中的场景或窗口为空");
            return nullptr;
        }
        return scene->addChild(std::move(win), index);
    }

    // Makes a T, adds it to the node's parent (the node itself when it has none) at 9999, then
    // hands it the configuration through setInfo.
    template <class T>
    T* showTip(engine::Node* node, const engine::Json& cfg) {
        if (!node) {
            engine::logError("GFuncs:showTip node 为nil");
            return nullptr;
        }
        engine::Node* host = node->getParent() ? node->getParent() : node;
        T* tip = host->addChild(std::make_unique<T>(), kWinZOrder);
        tip->setInfo(cfg);
        return tip;
    }

    // A toast through the app's Android tool class; nothing on other platforms.
    void showToast(const std::string& text);

    // Sets the text; on Android and desktops it also nudges the label between its first position
    // and that position plus ignoreV, along x (XorY true) or y, which makes the engine redraw it.
    void setLableStr(engine::Label* lab, const std::string& str, bool XorY = true, float ignoreV = 0.1f);

    [[nodiscard]] int randomNum() const { return randomNum_; }

    [[nodiscard]] static float getPDegree(engine::Vec2 posStart, engine::Vec2 posEnd);
    // The edges belong to the rectangle.
    [[nodiscard]] static bool containsPoint(const engine::Rect& rect, engine::Vec2 point);
    // The longest runs holding no separator character, each handed to the collector (appending
    // by default); empty pieces never appear.
    [[nodiscard]] static std::vector<std::string> split(const std::string& str, const std::string& chars,
                                                        const Collector& func = {});
    // A comma-separated table: titles on line 1, types on line 3 ("number", "boolean", text),
    // a record per later line, keyed by its first field. Lines whose key is not a whole number
    // are skipped with a log line.
    [[nodiscard]] static std::map<long long, engine::Json> loadCsvFile(const std::string& filePath);

    [[nodiscard]] static std::unique_ptr<engine::FiniteTimeAction> getShakeAction();
    [[nodiscard]] static std::unique_ptr<engine::FiniteTimeAction> getRotateLRAction();
    [[nodiscard]] static std::unique_ptr<engine::FiniteTimeAction> getLargeSmallAction(
        float scaleLarge = 1.1f, float scaleSmall = 1.f);
    [[nodiscard]] static double getNotZeroNum(double num) { return num == 0 ? 1 : num; }
    [[nodiscard]] static double getRangeNum(double num, double minValue, double maxValue);

private:
    struct LabelHome {
        std::weak_ptr<void> life;
        engine::Vec2 old;  // __my_old_x, __my_old_y
    };

    int randomNum_;
    std::map<const engine::Node*, LabelHome> labelHomes_;
};

}  // namespace core
