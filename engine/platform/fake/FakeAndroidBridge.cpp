/*
 * Calls made through the base class's callStaticMethod() end in invoke(), which appends them to
 * calls_ and answers from results_, filled beforehand by setResult(). A test then reads the record
 * or fires a recorded callback by its position in it.
 */
#include "engine/platform/fake/FakeAndroidBridge.h"

#include <algorithm>

#include "engine/base/Guard.h"
#include "engine/base/Log.h"

namespace engine {

std::string FakeAndroidBridge::Call::toString() const {
    std::string s = classPath + "." + methodName + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i)
            s += ", ";
        s += describeBridgeArg(args[i]);
    }
    return s + ")";
}

void FakeAndroidBridge::setResult(const std::string& classPath, const std::string& methodName,
                                  BridgeResult result) {
    // A second result for the same pair replaces the first. Names are compared as written, so a
    // class path with slashes and the same one with dots are two entries.
    results_[{classPath, methodName}] = std::move(result);
}

int FakeAndroidBridge::count(const std::string& classPath, const std::string& methodName) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) {
        return c.classPath == classPath && c.methodName == methodName;
    }));
}

bool FakeAndroidBridge::invokeCallback(std::size_t callIndex, std::size_t argIndex,
                                       const std::string& value) {
    if (callIndex >= calls_.size() || argIndex >= calls_[callIndex].args.size())
        return false;
    // A copy: the callback may make further calls, which grow calls_.
    const auto* callback = std::get_if<BridgeCallback>(&calls_[callIndex].args[argIndex]);
    // The pointer is null when the argument is a text, a number or a flag. An empty callback is
    // turned down too, as there is nothing to run.
    if (!callback || !*callback)
        return false;
    BridgeCallback f = *callback;
    guarded([&] { f(value); });
    return true;
}

BridgeResult FakeAndroidBridge::invoke(const std::string& classPath, const std::string& methodName,
                                       const std::vector<BridgeArg>& args, const std::string& signature) {
    calls_.push_back({classPath, methodName, args, signature});
    // The signature is recorded but takes no part in choosing the result.
    auto it = results_.find({classPath, methodName});
    return it != results_.end() ? it->second : BridgeResult{true, nullptr, ""};
}

}  // namespace engine
