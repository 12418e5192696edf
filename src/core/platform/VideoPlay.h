#pragma once
// The video facade: for now it only checks its configuration and fills its defaults; no
// platform plays anything through it yet. A missing path or end callback is logged and refused.
//
//   core::VideoPlay player;
//   player.playVideo(core::VideoPlay::Config{.path = "music/logo.mp4", .overback = [] { next(); }});
#include <functional>
#include <optional>
#include <string>

namespace core {

class VideoPlay {
public:
    struct Config {
        std::optional<std::string> path{};
        std::function<void()> overback{};  // the end of the video
        std::optional<int> pos{};          // start position; 0 when not given
        std::optional<int> clicktype{};    // 0 when not given
        std::optional<int> fullscreen{};   // 0 when not given
    };

    // False when the configuration was refused.
    bool playVideo(const std::optional<Config>& config);

    // The last configuration accepted, with its defaults.
    [[nodiscard]] const std::optional<Config>& getConfig() const { return config_; }

private:
    std::optional<Config> config_;
};

}  // namespace core
