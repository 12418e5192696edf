/*
 * Keeps one TCP connection to the game server, sends queued requests as length-prefixed frames and
 * puts received frames and status changes on the bus. startSocket() makes or reuses the TcpClient;
 * a scheduler timer then drives poll(), through which data arrive in onData(), are cut into frames
 * by buffer_ and end in parsePacketsBack(). sendNextSocket() sends at most one request per call
 * and runs on a push while connected, on connecting and after each received frame. Handlers run
 * inside these calls and may close or dispose of the socket, which is why _socket is tested again
 * in several places.
 */
#include "core/net/QYSocket.h"

#include <charconv>
#include <stdexcept>

#include "core/global/CoreGlobal.h"
#include "core/global/Globals.h"
#include "core/manager/MessageManager.h"
#include "core/net/Secrets.h"
#include "engine/base/Log.h"
#include "engine/net/ByteBuffer.h"
#include "engine/scene/Scheduler.h"

namespace core {
namespace {

constexpr double kTickTime = 0.2;
constexpr double kReconnectDelay = 1.0;
constexpr double kConnectFailureTime = 20.0;

void send(const engine::Json& message) {
    if (auto& bus = G().message)
        bus->sendMessage(message);
}

// A whole number, or text that reads as one; nothing otherwise.
std::optional<std::int32_t> functionIdOf(const engine::Json& id) {
    if (id.is_number_integer())
        return static_cast<std::int32_t>(id.get<std::int64_t>());
    if (id.is_number_float()) {
        const double v = id.get<double>();
        if (v == static_cast<double>(static_cast<std::int32_t>(v)))
            return static_cast<std::int32_t>(v);
        return std::nullopt;
    }
    if (id.is_string()) {
        const auto& s = id.get_ref<const std::string&>();
        std::int32_t v = 0;
        // from_chars takes no leading space or '+', and the end test refuses trailing text:
        // "30088" gives 30088, "30088x" gives nothing.
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec == std::errc() && end == s.data() + s.size())
            return v;
    }
    return std::nullopt;
}

std::string idText(const engine::Json& id) {
    return id.is_string() ? id.get<std::string>() : engine::encodeJson(id);
}

}  // namespace

QYSocket::QYSocket()
    : buffer_([this](std::int32_t id, const std::string& text) { parsePacketsBack(id, text); }) {}

QYSocket::~QYSocket() {
    // The listeners hold this; they go first so that nothing emitted while _socket is destroyed
    // reaches a dying object.
    if (_socket)
        _socket->removeAllEventListeners();
}

QYSocket& QYSocket::init() {
    msglist_.clear();
    buffer_.init();
    _repeatCount = 0;
    _isSelfClose = false;
    return *this;
}

void QYSocket::startSocket() {
    checkTcp();
}

void QYSocket::checkTcp() {
    const Globals& g = G();
    engine::log("socket连接服务器:[" + g.SOCKET_SERVER_PATH + "] 端口:[" +
                std::to_string(g.SOCKET_SERVER_PORT) + "]");
    if (_socket) {
        // A changed address closes the old connection, and the test after it then reconnects the
        // same TcpClient. With the address unchanged and the connection up, nothing happens.
        if (_socket->host() != g.SOCKET_SERVER_PATH || _socket->port() != g.SOCKET_SERVER_PORT)
            close();
        if (!_socket->isConnected())
            _socket->connect(g.SOCKET_SERVER_PATH, g.SOCKET_SERVER_PORT, true);
        return;
    }
    _isSelfClose = false;
    _socket = std::make_unique<engine::TcpClient>("QYSocket");
    _socket->setTickTime(kTickTime);
    _socket->setReconnectDelay(kReconnectDelay);
    _socket->setConnectFailureTime(kConnectFailureTime);
    for (auto type : {engine::TcpEventType::Connected, engine::TcpEventType::Close,
                      engine::TcpEventType::Closed, engine::TcpEventType::ConnectFailure})
        _socket->addEventListener(type, [this](const engine::TcpEvent& e) { onStatus(e); });
    _socket->addEventListener(engine::TcpEventType::Data, [this](const engine::TcpEvent& e) { onData(e); });
    schedulePolling();
    _socket->connect(g.SOCKET_SERVER_PATH, g.SOCKET_SERVER_PORT, true);
}

void QYSocket::schedulePolling() {
    engine::Scheduler* scheduler = G().scheduler;
    // One timer serves later sockets too: polling_ stays set after dispose(), and poll() returns
    // early while _socket is null. Without a scheduler the flag stays false, so the next socket
    // created tries again.
    if (polling_ || scheduler == nullptr)
        return;
    polling_ = true;
    // The timer may outlive this client when the context is torn down first; it then ends itself.
    scheduler->scheduleRepeat([this](float dt) { poll(dt); }, 0, life_);
}

void QYSocket::poll(double dtSeconds) {
    std::weak_ptr<char> life = life_;
    // One share for the whole poll: what the waiting frames use up is missing for the data that
    // _socket->poll() brings through onData(). With none left, parsePackets() just stores the
    // bytes.
    framesLeft_ = kMaxFramesPerPoll;
    if (buffer_.hasWholeFrame())
        takeFrames({});  // frames that earlier reads brought beyond their frame's share
    // Handing out a frame may have destroyed this client or disposed of the socket; life, on the
    // stack, is asked before a member is read.
    if (life.expired() || !_socket)
        return;
    // While frames wait, reading more would only pile bytes up here: the peer waits instead.
    _socket->pauseReading(buffer_.hasWholeFrame());
    _socket->poll(dtSeconds);
}

void QYSocket::takeFrames(std::string_view bytes) {
    const bool ok = buffer_.parsePackets(bytes, framesLeft_);
    // Clamped because the unsigned count would otherwise wrap below zero.
    framesLeft_ -= std::min(framesLeft_, buffer_.handedOut());
    if (ok || !connected())
        return;
    // Frames after a length we refuse would be misread: start again on a fresh connection.
    engine::logError("socket数据流已不可信, 断开连接后重连");
    _socket->dropConnection("bad frame length");
}

void QYSocket::pushData(const engine::Json& data, bool isrepeat) {
    if (data.is_null())
        throw std::invalid_argument("data must not be nil");
    // A new request goes to the front and so is sent before older ones. Without a connection it
    // waits until onStatus() sees Connected.
    msglist_.push_front({data, isrepeat});
    if (connected())
        sendNextSocket();
}

// With three valid requests queued at connection, one goes out then and the others follow as
// frames arrive, one for each.
void QYSocket::sendNextSocket() {
    while (!msglist_.empty()) {
        engine::log(std::string("当前socke连接情况:") + (connected() ? "true" : "false"));
        if (!connected())
            return;
        Entry entry = std::move(msglist_.front());
        msglist_.pop_front();
        const engine::Json payload =
            entry.data.is_object() ? entry.data.value("data", engine::Json()) : engine::Json();
        const engine::Json rawId =
            entry.data.is_object() ? entry.data.value("function_id", engine::Json()) : engine::Json();
        const std::string text = engine::encodeJson(payload);
        engine::log("发送>>>>key:[function_id] | var:[" + idText(rawId) + "]");
        engine::log("发送>>>>key:[data] | var:[" + engine::encodeJson(redactSecrets(payload)) + "]");
        const auto id = functionIdOf(rawId);
        if (!id) {
            // Nothing a server could route: drop it and let the next one go.
            engine::logError("socket请求的function_id不是整数:" + idText(rawId));
            continue;
        }
        entry.data["function_id"] = *id;
        engine::ByteBuffer frame;
        // The length counts the 4-byte id but not itself: 10 bytes of text give 14, and 18 bytes
        // on the wire.
        frame.writeUInt32(static_cast<std::uint32_t>(text.size() + 4));
        frame.writeInt32(*id);
        frame.writeString(text);
        _socket->send(frame.bytes());
        return;
    }
}

void QYSocket::close() {
    // Set first, so that status events raised while closing already report isSelfClose as true.
    _isSelfClose = true;
    ___close();
}

void QYSocket::___close() {
    if (!_socket)
        return;
    if (!_socket->isConnected())
        _socket->close();
    // Tested again, since a listener run in the meantime can end in dispose(), which resets
    // _socket.
    if (_socket)
        _socket->disconnect();
}

void QYSocket::dispose() {
    engine::log("销毁socket");
    // Closing comes before the listeners are removed, so status events it raises still reach
    // onStatus() and the bus.
    close();
    if (_socket) {
        _socket->removeAllEventListeners();
        _socket.reset();
    }
}

void QYSocket::onStatus(const engine::TcpEvent& event) {
    engine::log("socket status: " + event.name);
    if (event.type == engine::TcpEventType::Connected) {
        buffer_.startStream();  // a frame the last connection left unfinished never ends
        sendNextSocket();
    } else if (event.type == engine::TcpEventType::ConnectFailure)
        dispose();
    send(MessageManager::msg(CoreMesgType::socketStateChange,
                             {{"nameType", event.name}, {"isSelfClose", _isSelfClose}}));
}

void QYSocket::onData(const engine::TcpEvent& event) {
    engine::log("socket接收数据");
    takeFrames(event.data);
}

void QYSocket::parsePacketsBack(std::int32_t functionId, const std::string& text) {
    engine::log("接收<<<<key:[function_id] | var:[" + std::to_string(functionId) + "]");
    engine::log("接收<<<<key:[data] | var:[" + redactText(text) + "]");
    engine::Json payload = {{"function_id", functionId}};
    // Text that does not decode still goes to the bus, with the function_id but no data field.
    if (auto decoded = engine::decodeJson(text))
        payload["data"] = std::move(*decoded);
    else
        engine::log("socket服务器返回json为空");
    send(MessageManager::msg(CoreMesgType::socketData, payload));
    // Any frame, not just an answer to the last request, lets the next queued one go.
    sendNextSocket();
}

}  // namespace core
