/*
 * Writes log lines locally and copies them to a TCP log server while the connection is up. init()
 * creates the socket once and connects; poll(), called by a scheduler timer or by the owner,
 * drives it, and its events reach __onStatus(), which keeps the flag that sendLog() tests. Masking
 * happens in the print methods, ahead of both outputs; sendLog() sends its text as given.
 */
#include "core/manager/Log.h"

#include "core/global/Globals.h"
#include "core/net/Secrets.h"
#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/net/ByteBuffer.h"
#include "engine/scene/Scheduler.h"

namespace core {
namespace {

// Secrets are masked: the lines go to a developers' server as well as to the local log.
std::string textOf(const engine::Json& v) {
    if (v.is_null())
        return "nil";
    // Strings come out bare; other values are masked by field and then written as JSON.
    if (v.is_string())
        return redactText(v.get<std::string>());
    return engine::encodeJson(redactSecrets(v));
}

}  // namespace

Log::Log(std::string host, int port) : host_(std::move(host)), port_(port) {}

// The socket's listeners capture this object, so they are taken off before its members go.
Log::~Log() {
    if (__logSocket)
        __logSocket->removeAllEventListeners();
}

Log& Log::init() {
    _autoConnectServer();
    return *this;
}

// Calling again skips the set-up, so no listener is added twice, and only connects anew.
void Log::_autoConnectServer() {
    if (!__logSocket) {
        __logSocket = std::make_unique<engine::TcpClient>("RealTimeLog");
        __logSocket->setTickTime(0.2);
        __logSocket->setReconnectDelay(1.0);
        __logSocket->setConnectFailureTime(20.0);
        for (auto type : {engine::TcpEventType::Connected, engine::TcpEventType::Close,
                          engine::TcpEventType::Closed, engine::TcpEventType::ConnectFailure})
            __logSocket->addEventListener(type, [this](const engine::TcpEvent& e) { __onStatus(e); });
        schedulePolling();
    }
    __logSocket->connect(host_, port_, true);
}

// Without a scheduler in the context no timer is made, and the owner has to call poll() itself.
void Log::schedulePolling() {
    engine::Scheduler* scheduler = G().scheduler;
    if (polling_ || scheduler == nullptr)
        return;
    polling_ = true;
    // The timer may outlive this client when the context is torn down first; it then ends itself.
    scheduler->scheduleRepeat([this](float dt) { poll(dt); }, 0, life_);
}

void Log::poll(double dtSeconds) {
    if (__logSocket)
        __logSocket->poll(dtSeconds);
}

void Log::__onStatus(const engine::TcpEvent& event) {
    if (event.type == engine::TcpEventType::Connected) {
        // Set before the greeting is printed, so that sendLog() lets the greeting through to the
        // server as well.
        connected_ = true;
        print({"连接实时日志服务器成功"});
        return;
    }
    // Close, Closed and ConnectFailure all end here; lines are then local only until the next
    // Connected.
    connected_ = false;
}

// The count is in bytes and leaves out its own four: "abc" becomes 00 00 00 03 61 62 63, and a
// Chinese character in UTF-8 usually counts 3.
std::string Log::frameOf(const std::string& text) {
    engine::ByteBuffer frame;
    frame.writeUInt32(static_cast<std::uint32_t>(text.size()));
    frame.writeString(text);
    return frame.bytes();
}

void Log::sendLog(const std::string& text) {
    if (connected_ && __logSocket)
        __logSocket->send(frameOf(text));
}

// An empty list still prints, as an empty line.
void Log::print(const std::vector<engine::Json>& values) {
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            line += '\t';
        line += textOf(values[i]);
    }
    engine::log(line);
    sendLog(line);
}

void Log::printf(const std::string& formatted) {
    const std::string text = redactText(formatted);
    engine::log(text);
    sendLog(text);
}

void Log::printError(const std::string& formatted) {
    const std::string text = redactText(formatted);
    engine::logError(text);
    // sendLog() tests the flag too; testing it here saves building a stack trace that would go
    // nowhere.
    if (connected_)
        sendLog("ERROR: " + text + "\n" + engine::currentStackTrace(2));
}

}  // namespace core
