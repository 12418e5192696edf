#pragma once
// Static methods of the app's own Android classes, called by class path (as the caller writes
// it, with slashes or dots), method name, argument list and an optional method signature. Only
// an Android build has them; the default instance logs the call and reports failure.
//
//   auto r = engine::AndroidBridge::instance().callStaticMethod(
//       "com/quillory/QuilloryAgent", "userSingIn", {userId, channel},
//       "(Ljava/lang/String;Ljava/lang/String;)V");
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Module.h"
#include "engine/platform/BridgeArg.h"
#include "engine/platform/BridgeResult.h"

namespace engine {

class AndroidBridge : public Module<AndroidBridge> {
public:
    virtual ~AndroidBridge() = default;
    static std::unique_ptr<AndroidBridge> createDefault();

    BridgeResult callStaticMethod(const std::string& classPath, const std::string& methodName,
                                  const std::vector<BridgeArg>& args = {},
                                  const std::string& signature = "") {
        return invoke(classPath, methodName, args, signature);
    }

private:
    virtual BridgeResult invoke(const std::string& classPath, const std::string& methodName,
                                const std::vector<BridgeArg>& args, const std::string& signature) = 0;
};

}  // namespace engine
