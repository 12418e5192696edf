/*
 * Estimates the server's time and reports through the bus when configured time windows open and
 * close. init asks for the time and repeats the request until __onServerTimeBack has stored a
 * usable answer; getServerTime then adds the device time passed since. addConfig stores a window
 * under its message name, and check runs pass at once, then on a timer while a window is
 * unfinished. The callbacks capture `this`, so the destructor has to take them back.
 */
#include "core/manager/TimerManager.h"

#include <chrono>
#include <cmath>
#include <vector>

#include "core/global/Globals.h"
#include "core/manager/MessageManager.h"
#include "core/net/QYHttp.h"
#include "core/protocol/coreprotocol.h"
#include "engine/base/Log.h"

namespace core {
namespace {

using engine::Json;

std::int64_t systemNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Whole seconds from a number that fits them; nothing from anything else.
std::optional<std::int64_t> seconds(const Json& v) {
    if (!v.is_number())
        return std::nullopt;
    const double d = v.get<double>();
    // Written as a negated range so that NaN is refused too, since comparisons with it are false.
    if (!(d > -1e15 && d < 1e15))
        return std::nullopt;
    return v.is_number_float() ? static_cast<std::int64_t>(d) : v.get<std::int64_t>();
}

// A window's time as given, fractions kept, so 100.5 opens at 101 and not at 100.
std::optional<double> timeField(const Json& cfg, const char* name) {
    if (!cfg.contains(name) || !cfg[name].is_number())
        return std::nullopt;
    const double d = cfg[name].get<double>();
    if (!(d > -1e15 && d < 1e15))
        return std::nullopt;
    return d;
}

std::string shown(const std::optional<double>& t) {
    if (!t)
        return "--";
    if (*t == std::floor(*t))
        return std::to_string(static_cast<std::int64_t>(*t));
    return Json(*t).dump();
}

}  // namespace

std::int64_t (*TimerManager::deviceNow)() = &systemNow;

TimerManager::~TimerManager() {
    cancelRetry();
    if (check_ != 0 && G().scheduler)
        G().scheduler->unschedule(check_);
    if (G().message)
        G().message->removeMessageByTarget(this);
}

TimerManager* TimerManager::init() {
    // Registered before the first request so that its reply finds a listener; `G().message` must
    // exist by now.
    G().message->addMessage(this, coreprotocol::get_http_server_time, "__onServerTimeBack",
                            [this](const Json& m) { __onServerTimeBack(m); });
    toRefectServerTime();
    if (!G().scheduler)
        return this;
    retry_ = G().scheduler->scheduleRepeat(
        [this](float) {
            if (serverTime_) {
                engine::log("服务器时间获取器 检查到服务器时间有返回,那么取消获取器执行..");
                cancelRetry();
                return;
            }
            toRefectServerTime();
        },
        kRetrySeconds);
    return this;
}

void TimerManager::toRefectServerTime() {
    engine::log("发送获取服务器时间的指令");
    if (G().https)
        G().https->pushData({{"function_id", coreprotocol::get_http_server_time}},
                            coreprotocol::clientBugUrl);
}

// An epoch of 1000 that arrived at device time 990 gives 1005 at device time 995. Until an answer
// has come, the device's own time is returned and each call sends another request.
std::int64_t TimerManager::getServerTime() {
    if (!serverTime_) {
        toRefectServerTime();
        return deviceNow();
    }
    return *serverTime_ + (deviceNow() - arrivedAt_);
}

void TimerManager::__onServerTimeBack(const Json& msg) {
    const Json reply = msg.is_object() ? msg.value("data", Json()) : Json();
    const auto epoch = reply.is_object() && reply.contains("epoch") ? seconds(reply["epoch"]) : std::nullopt;
    // An unusable first reply leaves `serverTime_` unset, so the retry timer goes on.
    if (!epoch) {
        engine::logError("服务器时间回复没有可用的 epoch,忽略");
        return;
    }
    serverTime_ = *epoch;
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

// Adding a name again replaces its window and resets the state to 0, so it is reported afresh.
// `changedInPass_` tells a pass under way that there is a window it may not have seen, which keeps
// the timer going.
void TimerManager::addConfig(const Json& cfg) {
    const auto name = cfg.is_object() && cfg.contains("msg") ? MsgName::fromJson(cfg["msg"]) : std::nullopt;
    if (!name) {
        engine::logError("时间配置-无消息体");
        return;
    }
    Window w{timeField(cfg, "startT"), timeField(cfg, "overT"), 0};
    if (!w.startT && !w.overT) {
        engine::logError("时间配置-开始时间 | 结束时间 请至少配置一个");
        return;
    }
    engine::log("添加时间段计时：msg:[" + name->text() + "] startT:[" + shown(w.startT) + "] overT:[" +
                shown(w.overT) + "]");
    windows_.insert_or_assign(*name, std::move(w));
    changedInPass_ = true;
    check();
}

int TimerManager::getConfigState(const MsgName& msg) const {
    auto it = windows_.find(msg);
    return it == windows_.end() ? 0 : it->second.state;
}

void TimerManager::removeConfig(const MsgName& msg) {
    windows_.erase(msg);
}

void TimerManager::check() {
    // `passing_` matters during the first pass, when `check_` is still 0: it stops a listener that
    // adds a window from starting a pass inside the running one.
    if (check_ != 0 || passing_)
        return;  // the running check sees the new window at its next pass
    if (!pass()) {
        engine::log("timerManager: 执行完毕.");
        return;
    }
    if (!G().scheduler)
        return;
    check_ = G().scheduler->scheduleRepeat(
        [this](float) {
            if (pass())
                return;
            G().scheduler->unschedule(check_);
            check_ = 0;
            engine::log("timerManager: 执行完毕.");
        },
        kCheckSeconds);
}

// Moves each window at most once: with startT 100 and overT 200 it is 0 at 50, 1 at 100 and 2 at
// 200, while a window first seen at 250 goes from 0 straight to 2. Without overT it turns 2 at
// startT; without startT it opens at once.
bool TimerManager::pass() {
    passing_ = true;
    changedInPass_ = false;
    const auto now = static_cast<double>(getServerTime());
    bool unfinished = false;
    // The names are copied because a listener may add or remove windows during sendMessage, which
    // could invalidate an iterator over `windows_`.
    std::vector<MsgName> names;
    for (const auto& [name, w] : windows_)
        names.push_back(name);
    for (const auto& name : names) {
        auto it = windows_.find(name);
        if (it == windows_.end())
            continue;  // removed by a listener earlier in this pass
        Window& w = it->second;
        const int before = w.state;
        int after = before;
        if (before == 0) {
            if (w.overT && *w.overT <= now) {
                after = 2;
            } else {
                unfinished = true;
                if (w.startT && *w.startT <= now)
                    after = w.overT ? 1 : 2;
                else if (!w.startT)
                    after = 1;
            }
        } else if (before == 1) {
            unfinished = true;
            if (w.overT && *w.overT <= now)
                after = 2;
        }
        if (after == before)
            continue;
        // Saved before sending, so a listener calling getConfigState sees the new state; `w` must
        // not be used after sendMessage, as a listener may have removed the window.
        w.state = after;
        if (G().message)
            G().message->sendMessage(MessageManager::msg(name, {{"state", after}}));
    }
    passing_ = false;
    return unfinished || changedInPass_;
}

}  // namespace core
