#include "core/manager/TimerManager.h"

#include <chrono>

#include "core/global/Globals.h"
#include "core/manager/MessageManager.h"
#include "core/net/QYHttp.h"
#include "core/protocol/coreprotocol.h"
#include "engine/base/Log.h"

namespace core {
namespace {

std::int64_t systemNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::int64_t (*TimerManager::deviceNow)() = &systemNow;

TimerManager::~TimerManager() {
    cancelRetry();
    if (G().message)
        G().message->removeMessageByTarget(this);
}

void TimerManager::init() {
    G().message->addMessage(this, coreprotocol::get_http_server_time, "__onServerTimeBack",
                            [this](const engine::Json& m) { __onServerTimeBack(m); });
    toRefectServerTime();
    if (!G().scheduler)
        return;
    retry_ = G().scheduler->scheduleRepeat(
        [this](float) {
            if (serverTime_) {
                engine::log("服务器时间获取器 检查到服务器时间有返回,那么取消获取器执行..");
                cancelRetry();
                return;
            }
            toRefectServerTime();
        },
        5.0f);
}

void TimerManager::toRefectServerTime() {
    engine::log("发送获取服务器时间的指令");
    if (G().https)
        G().https->pushData({{"function_id", coreprotocol::get_http_server_time}},
                            coreprotocol::clientBugUrl);
}

std::int64_t TimerManager::getServerTime() {
    if (!serverTime_) {
        toRefectServerTime();
        return deviceNow();
    }
    return *serverTime_ + (deviceNow() - arrivedAt_);
}

void TimerManager::__onServerTimeBack(const engine::Json& msg) {
    const auto reply = msg.value("data", engine::Json());
    if (!reply.is_object() || !reply.contains("epoch") || !reply["epoch"].is_number()) {
        engine::logError("服务器时间回复没有 epoch");
        return;
    }
    serverTime_ = reply["epoch"].get<std::int64_t>();
    arrivedAt_ = deviceNow();
    engine::log("获取到了服务器时间：[" + std::to_string(*serverTime_) + "] 当前客户端时间：[" +
                std::to_string(arrivedAt_) + "]");
    if (retry_ != 0) {
        engine::log("发现有获取服务器时间定时器,取消它.");
        cancelRetry();
    }
}

void TimerManager::cancelRetry() {
    if (retry_ != 0 && G().scheduler)
        G().scheduler->unschedule(retry_);
    retry_ = 0;
}

}  // namespace core
