#pragma once
// The app's own Android classes, called through the native bridge with the class paths,
// methods and signatures that they expect. Callers decide whether a call is made (Android
// only, and the agent's only with the host's statistics switch); no return value is used.
//
//   QuilloryNative::userSingOut();
//   QuilloryNative::showToast("已保存");
#include <functional>
#include <string>

namespace core {

class QuilloryNative {
public:
    static constexpr const char* kAgentClass = "com/quillory/QuilloryAgent";
    static constexpr const char* kToolsClass = "com.quillory.QuilloryTools";
    static constexpr const char* kVideoClass = "com.quillory.video.PlayVideo";

    static void userSingIn(const std::string& userId, const std::string& channel);
    static void userSingOut();
    static void showToast(const std::string& text);
    // clickType is "0" for the first video and "2" for the second; onFinish gets the position.
    static void playVideo(const std::string& path, const std::string& clickType,
                          std::function<void()> onClick,
                          std::function<void(const std::string& position)> onFinish);
};

}  // namespace core
