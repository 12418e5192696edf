#pragma once
// The real-time log client: mirrors log lines to a developers' log server over TCP while still
// printing them locally. One frame per line: a 32-bit big-endian byte count of the text, then
// the text. Lines written while the connection is down are printed only, never queued. Nothing
// in the app makes one; a developer build owns it and polls it each frame (or lets the core
// scheduler do so).
//
//   core::Log rt("192.168.1.20");
//   rt.init();
//   rt.print({"a", 1, nullptr});  // "a\t1\tnil" locally and, once connected, to the server
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/net/TcpClient.h"

namespace core {

class Log {
public:
    static constexpr int kPort = 21886;
    static constexpr const char* kDefaultHost = "127.0.0.1";

    explicit Log(std::string host = kDefaultHost, int port = kPort);
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    // Starts connecting, with automatic reconnection.
    Log& init();

    // One frame, when connected; nothing otherwise.
    void sendLog(const std::string& text);
    // Values as text (null as "nil"), joined by tabs.
    void print(const std::vector<engine::Json>& values);
    // An already formatted line.
    void printf(const std::string& text);
    // An error line; the server also gets "ERROR: ", the text, a line break and the stack.
    void printError(const std::string& text);

    void poll(double dtSeconds);
    [[nodiscard]] bool connected() const { return connected_; }
    [[nodiscard]] engine::TcpClient* socket() const { return __logSocket.get(); }

    // The frame sent for a text.
    [[nodiscard]] static std::string frameOf(const std::string& text);

private:
    void _autoConnectServer();
    void __onStatus(const engine::TcpEvent& event);
    void schedulePolling();

    std::string host_;
    int port_;
    bool connected_ = false;
    std::unique_ptr<engine::TcpClient> __logSocket;
    bool polling_ = false;
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace core
