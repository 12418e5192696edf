#pragma once
// A native bridge for tests: records every call, answers with the result set for its class and
// method (by default ok with a null value) and can call the callbacks it was handed.
//
//   FakeAndroidBridge bridge;
//   bridge.setResult("com.quillory.QuilloryTools", "showToast", {true, "done", ""});
//   bridge.invokeCallback(0, 5, "12.5");  // first call, sixth argument
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/AndroidBridge.h"

namespace engine {

class FakeAndroidBridge : public AndroidBridge {
public:
    struct Call {
        std::string classPath;
        std::string methodName;
        std::vector<BridgeArg> args;
        std::string signature;

        // "com/quillory/QuilloryAgent.userSingIn("7", "000016")"
        [[nodiscard]] std::string toString() const;
    };

    void setResult(const std::string& classPath, const std::string& methodName, BridgeResult result);

    [[nodiscard]] const std::vector<Call>& calls() const { return calls_; }
    [[nodiscard]] int count(const std::string& classPath, const std::string& methodName) const;

    // Runs argument argIndex of call callIndex, guarded; false when that is no callback.
    bool invokeCallback(std::size_t callIndex, std::size_t argIndex, const std::string& value = "");

private:
    BridgeResult invoke(const std::string& classPath, const std::string& methodName,
                        const std::vector<BridgeArg>& args, const std::string& signature) override;

    std::map<std::pair<std::string, std::string>, BridgeResult> results_;
    std::vector<Call> calls_;
};

}  // namespace engine
