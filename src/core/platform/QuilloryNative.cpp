#include "core/platform/QuilloryNative.h"

#include "engine/platform/AndroidBridge.h"

namespace core {

void QuilloryNative::userSingIn(const std::string& userId, const std::string& channel) {
    engine::AndroidBridge::instance().callStaticMethod(kAgentClass, "userSingIn", {userId, channel},
                                                       "(Ljava/lang/String;Ljava/lang/String;)V");
}

void QuilloryNative::userSingOut() {
    engine::AndroidBridge::instance().callStaticMethod(kAgentClass, "userSingOut");
}

void QuilloryNative::showToast(const std::string& text) {
    engine::AndroidBridge::instance().callStaticMethod(kToolsClass, "showToast", {text});
}

void QuilloryNative::playVideo(const std::string& path, const std::string& clickType,
                               std::function<void()> onClick,
                               std::function<void(const std::string&)> onFinish) {
    engine::BridgeCallback click = [onClick = std::move(onClick)](const std::string&) {
        if (onClick)
            onClick();
    };
    engine::BridgeCallback finish = [onFinish = std::move(onFinish)](const std::string& position) {
        if (onFinish)
            onFinish(position);
    };
    engine::AndroidBridge::instance().callStaticMethod(
        kVideoClass, "playVideo", {path, std::string("0"), clickType, std::string("0"), click, finish});
}

}  // namespace core
