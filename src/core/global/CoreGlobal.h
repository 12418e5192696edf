#pragma once
// The message names that components share (`CoreMesgType`) and the skin names (`CoreSkinType`,
// which nothing reads). Each is reachable without the context; the context also points at them
// once the core start-up has loaded them.
//
//   bus.sendMessage(MessageManager::msg(CoreMesgType::onEnterBackground));
//   bus.addMessage(this, CoreMesgType::showFloatMsg, "_onShowFloatMsg", handler);
namespace core {

struct CoreMesgType {
    static constexpr const char* httpData = "httpData";
    static constexpr const char* httpDataError = "httpDataError";
    static constexpr const char* httpFailed = "httpFailed";
    static constexpr const char* httpOperatingFailed = "httpOperatingFailed";
    static constexpr const char* justReLogin = "justReLogin";
    static constexpr const char* clientSaveData = "clientSaveData";
    static constexpr const char* showWaiting = "core_showWaitingDialog_msg";
    static constexpr const char* hideWaiting = "core_hideWaitingDialog_msg";
    static constexpr const char* showFloatMsg = "coreshowFloatMsg";
    static constexpr const char* closeCoreQYFloatTip = "closeCoreQYFloatTip";
    static constexpr const char* onEnterBackground = "onEnterBackground";
    static constexpr const char* onEnterForeground = "onEnterForeground";
    static constexpr const char* checkFileOk = "checkfileok";
    static constexpr const char* checkFileIng = "checkfileing";
    static constexpr const char* checkFileError = "checkfileerror";
    static constexpr const char* socketData = "socketData";
    static constexpr const char* socketStateChange = "socketStateChange";
    static constexpr const char* socketErr = "socketErr";

    // The one table, for the context to point at.
    [[nodiscard]] static const CoreMesgType& table();
};

struct CoreSkinType {
    static constexpr const char* normal = "normal";
    static constexpr const char* ice = "ice";

    [[nodiscard]] static const CoreSkinType& table();
};

}  // namespace core
