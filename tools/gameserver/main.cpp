// The local game server: gameserver PORT [STORE_FILE]. Listens on 127.0.0.1 only.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "GameServer.h"

// Checks the port argument, binds a GameServer to it and serves on this thread until the server
// stops; exit code 2 means bad arguments, 1 a failed bind or listen.
int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: gameserver PORT [STORE_FILE]\n");
        return 2;
    }
    char* end = nullptr;
    const long port = std::strtol(argv[1], &end, 10);
    // "80x" stops at the x; an empty argument parses as 0 and fails the range.
    if (*end != '\0' || port < 1 || port > 65535) {
        std::fprintf(stderr, "gameserver: bad port %s\n", argv[1]);
        return 2;
    }
    gameserver::GameServer server(argc == 3 ? argv[2] : "");
    if (server.bind(static_cast<int>(port)) < 0) {
        std::fprintf(stderr, "gameserver: cannot listen on 127.0.0.1:%ld\n", port);
        return 1;
    }
    std::printf("gameserver listening on 127.0.0.1:%ld\n", port);
    // Flushed now because listen blocks, and a piped stdout would hold the line back.
    std::fflush(stdout);
    return server.listen() ? 0 : 1;
}
