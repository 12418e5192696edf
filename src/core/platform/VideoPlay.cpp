#include "core/platform/VideoPlay.h"

#include "engine/base/Log.h"

namespace core {

bool VideoPlay::playVideo(const std::optional<Config>& config) {
    if (!config || !config->path || config->path->empty()) {
        engine::logError("VideoPlay : config 或者 config.path 不能为空.");
        return false;
    }
    if (!config->overback) {
        engine::logError("VideoPlay : 播放完毕回调 不能为空.");
        return false;
    }
    Config filled = *config;
    filled.pos = filled.pos.value_or(0);
    filled.clicktype = filled.clicktype.value_or(0);
    filled.fullscreen = filled.fullscreen.value_or(0);
    config_ = std::move(filled);
    // No platform has its own step yet.
    return true;
}

}  // namespace core
