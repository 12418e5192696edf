/*
 * Holds a frame back, polling the HTTP client, until the transfers already started have ended or
 * real time runs out.
 */
#include "tools/demohost/NetworkSettle.h"

#include <chrono>
#include <thread>

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"

namespace demohost {

bool NetworkSettle::settle(double maxSeconds) {
    auto& http = engine::HttpClient::instance();
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    // Fixed before the first poll, so requests started by replies during the loop do not prolong
    // it.
    const auto asked = http.lastId();
    while (http.activeUpTo(asked)) {
        if (std::chrono::steady_clock::now() > until) {
            engine::logInfo("demohost: a transfer is still in flight; the frame goes on");
            return false;
        }
        http.poll();
        // Skips the sleep when that poll ended the last transfer.
        if (http.activeUpTo(asked))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace demohost
