#pragma once
// The core's network side on a fresh context, talking to a real server on 127.0.0.1: the bus,
// the result table, the agent and the HTTP client, made by hand so that no other request
// (the server clock's) gets in the way. Every ending the client announces is kept in order.
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../StartupFixture.h"
#include "ScriptServer.h"
#include "core/errorCode/error_code_cn.h"
#include "core/global/CoreGlobal.h"
#include "core/manager/GameAgent.h"
#include "core/manager/MessageManager.h"
#include "core/net/QYHttp.h"
#include "core/protocol/coreprotocol.h"
#include "engine/net/HttpClient.h"

class HttpFixture : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        engine::HttpClient::install(std::make_unique<engine::HttpClient>());
        auto& g = core::G();
        g.HTTP_SERVER_PATH = "127.0.0.1";
        g.HTTP_SERVER_PORT = server.port();
        g.scheduler = &engine::Director::instance().getScheduler();
        g.coreprotocol = core::makeService<core::coreprotocol>();
        g.error_code = core::makeService<core::error_code_cn>();
        g.gameAgent = core::makeService<core::GameAgent>();
        g.gameAgent->init();
        g.message = core::makeService<core::MessageManager>();
        for (const char* name : {core::CoreMesgType::httpData, core::CoreMesgType::httpDataError,
                                 core::CoreMesgType::httpFailed, core::CoreMesgType::justReLogin})
            g.message->addMessage(&heard, name, "keep", [this, name](const engine::Json& m) {
                heard.emplace_back(name, m.value("data", engine::Json()));
            });
    }
    // The HTTP client; made after the listeners so they hear it first, as at start-up.
    core::QYHttp& https() {
        auto& g = core::G();
        if (!g.https) {
            g.https = core::makeService<core::QYHttp>();
            g.https->init();
        }
        return *g.https;
    }
    void TearDown() override {
        core::resetGlobals();
        engine::HttpClient::reset();
        StartupFixture::TearDown();
    }

    // Polls the transport (real time, bounded) until done() holds.
    static bool waitFor(const std::function<bool()>& done, double seconds = 4) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            engine::HttpClient::instance().poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Until the queue is empty and nothing is in flight.
    bool settle(double seconds = 4) {
        return waitFor([this] { return https().msglist().empty() && !https().sending(); }, seconds);
    }
    [[nodiscard]] std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& [name, data] : heard)
            out.push_back(name);
        return out;
    }
    [[nodiscard]] int count(const std::string& text) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(text) != std::string::npos;
        }));
    }

    ScriptServer server;
    std::vector<std::pair<std::string, engine::Json>> heard;
};
