#include "core/station/StationMsg.h"

#include <cmath>
#include <memory>

#include "core/errorCode/error_code_cn.h"
#include "core/global/CoreGlobal.h"
#include "core/global/Globals.h"
#include "core/manager/MessageManager.h"
#include "core/protocol/coreprotocol.h"
#include "core/util/GFuncs.h"
#include "core/view/WaitingDialog.h"
#include "core/view/tip/QYFloatTip.h"
#include "engine/base/Log.h"

namespace core {
namespace {

using engine::Json;

// A reply's value as it reads in a text: whole numbers without a decimal point.
std::string valueText(const Json& v) {
    if (v.is_string())
        return v.get<std::string>();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e15)
            return std::to_string(static_cast<long long>(d));
    }
    return v.is_null() ? "" : v.dump();
}

// A field that is there and not null (a JSON null counts as missing).
const Json* field(const Json& reply, const char* name) {
    if (!reply.contains(name) || reply[name].is_null())
        return nullptr;
    return &reply[name];
}

bool isServerTime(const Json& reply) {
    const Json* id = field(reply, "function_id");
    return id && id->is_number() && *id == coreprotocol::get_http_server_time;
}

void send(const Json& message) {
    if (G().message)
        G().message->sendMessage(message);
}

}  // namespace

StationMsg::~StationMsg() {
    dispose();
}

StationMsg* StationMsg::init() {
    _initMsg();
    return this;
}

void StationMsg::_initMsg() {
    auto& bus = *G().message;
    bus.addMessage(this, CoreMesgType::httpData, "_onHttpData", [this](const Json& m) { _onHttpData(m); });
    bus.addMessage(this, CoreMesgType::showFloatMsg, "_onShowFloatMsg",
                   [this](const Json& m) { _onShowFloatMsg(m); });
    bus.addMessage(this, CoreMesgType::showWaiting, "_showWaiting",
                   [this](const Json& m) { _showWaiting(m); });
    bus.addMessage(this, CoreMesgType::checkFileOk, "_checkFileOk",
                   [this](const Json& m) { _checkFileOk(m); });
    bus.addMessage(this, CoreMesgType::checkFileError, "_checkFileError",
                   [this](const Json& m) { _checkFileError(m); });
}

std::string StationMsg::resultText(const Json& reply) {
    const Json* id = field(reply, "function_id");
    const std::string fid = id ? valueText(*id) : "";
    const Json* result = field(reply, "result");
    if (!result)
        return "异常：[result is nil] | FBI CODE:" + fid;
    if (result->is_number() && G().error_code) {
        const double code = result->get<double>();
        if (code == std::floor(code) && std::fabs(code) < 2e9)
            if (const std::string* desc = G().error_code->descFor(static_cast<int>(code)))
                return *desc;
    }
    return "错误代码：" + valueText(*result) + " | FID:" + fid;
}

void StationMsg::_onHttpData(const Json& msg) {
    const Json* reply = msg.is_object() ? field(msg, "data") : nullptr;
    if (!reply || !reply->is_object()) {
        send(MessageManager::msg(CoreMesgType::showFloatMsg, {{"info", "data is error"}}));
        return;
    }
    const Json* result = field(*reply, "result");
    if (result && result->is_number() && *result == 0) {
        if (isServerTime(*reply))
            send(MessageManager::msg(coreprotocol::get_http_server_time, {{"data", *reply}}));
        return;
    }
    if (isServerTime(*reply))
        return;  // the clock asks again; nothing to show
    send(MessageManager::msg(CoreMesgType::httpOperatingFailed));
    send(MessageManager::msg(CoreMesgType::showFloatMsg, {{"info", resultText(*reply)}}));
}

void StationMsg::_onShowFloatMsg(const Json& msg) {
    if (!G().GFuncs) {
        engine::logError("StationMsg: 没有 GFuncs,无法显示浮动提示");
        return;
    }
    G().GFuncs->showWin(std::make_unique<QYFloatTip>(msg));
}

void StationMsg::_showWaiting(const Json& msg) {
    if (!G().GFuncs) {
        engine::logError("StationMsg: 没有 GFuncs,无法显示等待框");
        return;
    }
    G().GFuncs->showWin(std::make_unique<WaitingDialog>());
}

void StationMsg::_checkFileOk(const Json&) {
    send(MessageManager::msg(CoreMesgType::hideWaiting));
}

void StationMsg::_checkFileError(const Json&) {
    send(MessageManager::msg(CoreMesgType::hideWaiting));
}

void StationMsg::dispose() {
    if (G().message)
        G().message->removeMessageByTarget(this);
}

}  // namespace core
