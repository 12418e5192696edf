#pragma once
// The demo host's own options, taken off the command line before the rest goes to the game's
// engine::AppOptions: where the game server is, or a game server of its own in this process.
//
//   auto parsed = demohost::HostOptions::parse(argc, argv);
//   auto& host = std::get<demohost::HostOptions>(parsed);
//   auto app = engine::AppOptions::parse(host.rest.size(), host.argv().data());
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace demohost {

struct HostOptions {
    std::optional<int> serverPort;  // --server-port N: a game server already listening there
    bool localServer = false;       // --local-server: run one in this process on a free port
    std::string serverSeed;         // --server-seed FILE: a saved game record the local server holds
    std::optional<int> userId;      // --user-id N: the host user who plays (default 10001)
    // --server-result FID=CODE: the local server answers that function with that result
    std::vector<std::pair<long, int>> serverResults;
    std::vector<std::string> rest;  // the program name and every option for the game's options

    struct Error {
        std::string message;
        int exitCode;  // 0 for --help
    };
    static std::variant<HostOptions, Error> parse(int argc, const char* const* argv);
    static std::string usage(const std::string& program);

    // The remaining options as an argv for engine::AppOptions::parse.
    [[nodiscard]] std::vector<const char*> argv() const;
};

}  // namespace demohost
