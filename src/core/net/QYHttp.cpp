/*
 * Sends queued form requests to the game server one at a time and reports on the bus how they end.
 * pushData() starts sendNextHttp() when idle; the reply goes through onHttpData(), which sorts
 * failure from success and keeps the cookie jar, to onCompletedHttp() or onFailedHttp(). Unless a
 * retry is due, these take the head off the queue, announce the result and start the next send.
 * The head stays in msglist_ while its request is under way, and sending_ keeps a second one from
 * starting. Bus listeners may call back into this client or destroy it, so state is settled before
 * announce().
 */
#include "core/net/QYHttp.h"

#include <cmath>
#include <ctime>

#include "core/global/CoreGlobal.h"
#include "core/global/Globals.h"
#include "core/manager/GameAgent.h"
#include "core/manager/MessageManager.h"
#include "core/net/QYCookie.h"
#include "core/net/Secrets.h"
#include "engine/base/Log.h"

namespace core {
namespace {

using engine::Json;

// A number as the server reads it: whole numbers without a decimal point.
std::string numberText(const Json& v) {
    // 10001.0 gives "10001", while 2.5 keeps its fraction. The bound 9e15 lies below 2^53, up to
    // which a double holds every whole number exactly, and it keeps the cast in range.
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e15)
            return std::to_string(static_cast<long long>(d));
    }
    return v.dump();
}

// A received value for the log: a table's elements in turn, each followed by "_" but the last
// of a list.
std::string shownText(const Json& v) {
    if (!v.is_structured())
        return QYHttp::formText(v);
    std::string out;
    std::size_t i = 0;
    for (const auto& element : v) {
        ++i;
        out += element.is_structured() ? engine::encodeJson(element) : QYHttp::formText(element);
        // The list [1,2] reads "1_2", the record {"a":1,"b":2} reads "1_2_".
        if (!(v.is_array() && i == v.size()))
            out += "_";
    }
    return out;
}

// A field as logged: a secret's value masked, also deep inside a record or JSON text.
std::string fieldLine(const char* arrows, const std::string& key, const std::string& shown) {
    // The test here covers the field's own key; callers run the value through redactSecrets() for
    // what lies deeper.
    return std::string(arrows) + "key:[" + key + "] | var:[" + (isSecretKey(key) ? kRedacted : shown) + "]";
}

std::string localDateTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64] = {};
    std::strftime(text, sizeof text, "%c", &local);
    return text;
}

bool hasFunctionId(const Json& data) {
    return data.is_object() && data.contains("function_id") && !data["function_id"].is_null();
}

}  // namespace

std::string QYHttp::formText(const Json& v) {
    if (v.is_structured())
        return engine::encodeJson(v);
    if (v.is_string())
        return v.get<std::string>();
    if (v.is_number())
        return numberText(v);
    return v.dump();
}

QYHttp::~QYHttp() {
    cancelInFlight();
}

void QYHttp::pushData(const Json& data, const std::string& url, bool isrepeat, bool canDitto) {
    // The entry in flight is still in msglist_, so this test covers it too. Data without a
    // function_id skips the test and is dealt with in sendNextHttp().
    if (!canDitto && hasFunctionId(data)) {
        for (const auto& e : msglist_) {
            if (hasFunctionId(e.data) && e.data["function_id"] == data["function_id"]) {
                engine::log("当前http msglist 存在请求ID:[" + formText(data["function_id"]) +
                            "] 忽略当前请求");
                return;
            }
        }
    }
    const std::string fullUrl =
        "http://" + G().HTTP_SERVER_PATH + ":" + std::to_string(G().HTTP_SERVER_PORT) + url;
    msglist_.push_back({data, fullUrl, isrepeat});
    if (!sending_)
        sendNextHttp();
}

// Dropped requests get no bus message. With sending_ false, the next pushData() sends at once.
void QYHttp::cleanMsg() {
    cancelInFlight();
    msglist_.clear();
    sending_ = false;
    reConTimes_ = 0;
}

void QYHttp::cancelInFlight() {
    // installed() is asked first because the destructor comes through here too, possibly with no
    // client installed any more.
    if (inFlight_ && engine::HttpClient::installed())
        engine::HttpClient::instance().cancel(*inFlight_);
    inFlight_.reset();
    ++sendCount_;  // an event of the old request, should one still come, is not ours any more
}

void QYHttp::sendNextHttp() {
    while (!sending_ && !msglist_.empty()) {
        // Set before anything else, so that a pushData() made while this entry is handled just
        // queues.
        sending_ = true;
        if (!hasFunctionId(msglist_.front().data)) {
            engine::log("请求的function_id为空...");
            // A copy, because a push during the report can reallocate msglist_ and leave a
            // reference dangling.
            const Entry bad = msglist_.front();
            // Queued behind the others while this one still counts as sending.
            if (G().gameAgent)
                G().gameAgent->clienBugTongji("请求的function_id为空",
                                              Json::array({bad.data, bad.url, bad.isrepeat}));
            msglist_.erase(msglist_.begin());
            sending_ = false;
            continue;
        }
        const Entry& head = msglist_.front();
        engine::log("请求URL:[" + head.url + "]time:[" + localDateTime() + "]");
        engine::HttpRequest request = engine::HttpRequest::post(head.url, {}, timeoutSeconds_);
        const auto& jar = G().httpCookie;
        const bool haveSession = jar && QYCookie::valueOf(*jar, kSessionCookie).has_value();
        // The session cookie's value stays out of the log: only whether there is one.
        engine::log(std::string("发送>>>>key:[") + kSessionCookie + "] | var:[" +
                    (haveSession ? "" : "色即是空") + "]");
        for (const auto& [key, value] : head.data.items()) {
            if (value.is_null())
                continue;
            engine::log(fieldLine("发送>>>>", key, formText(redactSecrets(value))));
            request.form.emplace_back(key, formText(value));
        }
        if (jar)
            request.cookie = QYCookie::header(*jar);  // an empty jar: an empty header
        // The callback tests life before it reads sendCount_, since that member is gone with the
        // client; the number then weeds out events of cancelled or replaced sends.
        const std::uint64_t mine = ++sendCount_;
        std::weak_ptr<char> life = alive_;
        inFlight_ = engine::HttpClient::instance().send(std::move(request),
                                                        [this, life, mine](const engine::HttpEvent& e) {
                                                            if (!life.expired() && mine == sendCount_)
                                                                onHttpData(e);
                                                        });
        return;
    }
}

void QYHttp::onHttpData(const engine::HttpEvent& event) {
    if (event.type == engine::HttpEventType::Progress)
        return;
    inFlight_.reset();
    if (event.type == engine::HttpEventType::Failed) {
        onFailedHttp(event);
        return;
    }
    if (event.statusCode != 200) {
        engine::log("StatusCode:[" + std::to_string(event.statusCode) + "]");
        onFailedHttp(event);
        return;
    }
    const Json theirs = QYCookie::parse(event.cookies);
    auto& jar = G().httpCookie;
    if (!jar) {
        jar = theirs;  // the first good reply's cookies, whatever they are, and no others later
    } else {
        const auto kept = QYCookie::wireValueOf(*jar, kSessionCookie);
        const auto got = QYCookie::wireValueOf(theirs, kSessionCookie);
        // A change needs the cookie on both sides: a reply without it leaves the jar as it is.
        if (kept && got && *kept != *got) {
            engine::logInfo("http 会话已变更,清空请求队列");
            // Jar and queue are emptied before the message, so a listener that pushes a new
            // request finds an idle client and sends without the old session.
            jar.reset();
            cleanMsg();
            announce(MessageManager::msg(CoreMesgType::justReLogin));
            return;
        }
    }
    onCompletedHttp(event);
}

void QYHttp::onCompletedHttp(const engine::HttpEvent& event) {
    sending_ = false;
    reConTimes_ = 0;
    const auto reply = engine::decodeJson(event.bodyText());
    // The head leaves the queue before the message goes out, so a listener may push the same
    // function_id again without being refused as a duplicate.
    const Json fields = takeHead();
    if (!reply || !reply->is_object()) {
        if (reply)
            engine::logError("http 回复不是一个记录,按数据错误处理");
        if (announce(MessageManager::msg(CoreMesgType::httpDataError, {{"data", fields}})))
            sendNextHttp();
        return;
    }
    for (const auto& [key, value] : reply->items())
        engine::log(fieldLine("接收<<<<", key, shownText(redactSecrets(value))));
    // A listener may have started a send already; the loop test in sendNextHttp() then makes the
    // call below do nothing.
    if (announce(MessageManager::msg(CoreMesgType::httpData, {{"data", *reply}})))
        sendNextHttp();
}

void QYHttp::onFailedHttp(const engine::HttpEvent& event) {
    engine::log("http error code:[" + std::to_string(event.errorCode) + "] ,mes:[" + event.errorMessage +
                "],重试次数:[" + std::to_string(reConTimes_) + "]");
    sending_ = false;
    if (msglist_.empty())
        return;
    if (msglist_.front().isrepeat) {
        // The count rises first: failures 1 to 9 send the head again and the 10th gives up, so a
        // request is sent ten times at most.
        if (++reConTimes_ < kMaxTries) {
            sendNextHttp();  // the same head again, at once
            return;
        }
        reConTimes_ = 0;
        const Json fields = takeHead();
        if (announce(MessageManager::msg(CoreMesgType::httpFailed, {{"data", fields}})))
            sendNextHttp();
        return;
    }
    reConTimes_ = 0;
    const Json fields = takeHead();
    engine::log("[http单次提交类型,返回失败,并且结束当前此次提交]");
    if (announce(MessageManager::msg(CoreMesgType::httpFailed, {{"data", fields}})))
        sendNextHttp();
}

Json QYHttp::takeHead() {
    if (msglist_.empty())
        return Json();
    Json fields = std::move(msglist_.front().data);
    msglist_.erase(msglist_.begin());
    return fields;
}

// A listener may destroy this client during sendMessage(). The weak pointer is on the stack, so it
// can still be asked afterwards; on false the caller must not touch a member. Without a bus the
// message is dropped and the result is true.
bool QYHttp::announce(const Json& message) {
    std::weak_ptr<char> life = alive_;
    if (G().message)
        G().message->sendMessage(message);
    return !life.expired();
}

}  // namespace core
