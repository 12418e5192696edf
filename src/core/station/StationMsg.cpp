#include "core/station/StationMsg.h"

#include "core/global/CoreGlobal.h"
#include "core/global/Globals.h"
#include "core/manager/MessageManager.h"
#include "core/protocol/coreprotocol.h"

namespace core {

void StationMsg::init() {
    _initMsg();
}

void StationMsg::_initMsg() {
    G().message->addMessage(this, CoreMesgType::httpData, "_onHttpData",
                            [this](const engine::Json& m) { _onHttpData(m); });
}

void StationMsg::_onHttpData(const engine::Json& msg) {
    if (!msg.contains("data") || !msg["data"].is_object())
        return;
    const auto& reply = msg["data"];
    const bool ok = reply.contains("result") && reply["result"].is_number() && reply["result"] == 0;
    if (ok && reply.value("function_id", engine::Json()) == coreprotocol::get_http_server_time)
        G().message->sendMessage(MessageManager::msg(coreprotocol::get_http_server_time, {{"data", reply}}));
}

void StationMsg::dispose() {
    if (G().message)
        G().message->removeMessageByTarget(this);
}

}  // namespace core
