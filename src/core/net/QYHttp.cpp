#include "core/net/QYHttp.h"

#include "core/global/Globals.h"
#include "engine/base/Log.h"

namespace core {

void QYHttp::pushData(const engine::Json& data, const std::string& url, bool isrepeat, bool canDitto) {
    if (!data.is_object()) {
        engine::logError("pushData: the fields are not a record");
        return;
    }
    if (!canDitto && data.contains("function_id")) {
        for (const auto& e : msglist_) {
            if (e.data.value("function_id", engine::Json()) == data["function_id"]) {
                engine::log("请求已在队列中,丢弃 function_id:" + engine::encodeJson(data["function_id"]));
                return;
            }
        }
    }
    const std::string fullUrl =
        "http://" + G().HTTP_SERVER_PATH + ":" + std::to_string(G().HTTP_SERVER_PORT) + url;
    msglist_.push_back({data, fullUrl, isrepeat});
}

void QYHttp::cleanMsg() {
    msglist_.clear();
    sending_ = false;
    reConTimes_ = 0;
}

}  // namespace core
