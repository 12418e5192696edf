/*
 * Splits the command line between the host and the game. parse goes through the arguments once,
 * checks the host's own options and passes the others on unjudged in rest, which argv() then
 * presents as a plain argument array. Problems and the help text come back as an Error value with
 * an exit code; nothing is printed here.
 */
#include "tools/demohost/HostOptions.h"

#include <charconv>
#include <string_view>

#include "engine/app/AppOptions.h"

namespace demohost {
namespace {

// Reads a number only when it fills the whole text: "8080" passes, while "80a", " 80", "+80", an
// empty text and a value too large for T fail. After a failure out may already be changed, as
// "80a" stores 80, so callers must test the result first.
template <class T>
bool whole(std::string_view s, T& out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

std::string HostOptions::usage(const std::string& program) {
    // The first line of the game's text is cut off because the host prints its own; a text without
    // a line break adds nothing.
    const std::string game = engine::AppOptions::usage(program);
    // The game's lines follow its own usage line.
    const auto body = game.find('\n');
    return "usage: " + program +
           " [host options] [options]\n"
           "A stand-in for the maker's host application: a game centre that starts the word-card\n"
           "game in host mode.\n"
           "host options:\n"
           "  --server-port N     the game server listens on 127.0.0.1:N (default 8080)\n"
           "  --local-server      run a game server in this process on a free port instead\n"
           "  --server-seed FILE  with --local-server: a saved game record (JSON) it holds for\n"
           "                      the host's user from the start\n"
           "  --server-result FID=CODE  with --local-server: answer function FID with result CODE\n"
           "                      (e.g. 30001=1005, to see the game's error tips)\n"
           "  --user-id N         the host user who plays (default 10001); users of one data\n"
           "                      folder keep their game records apart\n"
           "  environment DEMOHOST_PASSWORD: the login password handed to the game\n"
           "options:\n" +
           (body == std::string::npos ? std::string() : game.substr(body + 1));
}

std::variant<HostOptions, HostOptions::Error> HostOptions::parse(int argc, const char* const* argv) {
    HostOptions o;
    const std::string program = argc > 0 ? argv[0] : "demohost";
    // The program name goes first, so the game's parser gets an array shaped like a normal argv.
    o.rest.push_back(program);
    // Wrong use gives exit code 2 and help gives 0, both with the usage text.
    auto fail = [&](const std::string& m) { return Error{m + "\n" + usage(program), 2}; };
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Help ends the parsing at once, but an error further left is reported first:
        // "--server-port 0 --help" gives the port message.
        if (a == "--help" || a == "-h")
            return Error{usage(program), 0};
        if (a == "--local-server") {
            o.localServer = true;
        } else if (a == "--server-port") {
            // The increment takes the value along, so it does not end up in rest. A missing value
            // becomes an empty text, which whole() refuses.
            const std::string_view v = i + 1 < argc ? argv[++i] : "";
            int port = 0;
            if (!whole(v, port) || port < 1 || port > 65535)
                return fail("--server-port needs a port number (1 to 65535)");
            o.serverPort = port;
        } else if (a == "--server-result") {
            const std::string_view v = i + 1 < argc ? argv[++i] : "";
            // Split at the first "=": "30001=1005" gives 30001 and 1005, while "1=2=3" fails
            // because "2=3" is no number.
            const auto eq = v.find('=');
            long fid = 0;
            int code = 0;
            if (eq == std::string_view::npos || !whole(v.substr(0, eq), fid) ||
                !whole(v.substr(eq + 1), code))
                return fail("--server-result needs FID=CODE, e.g. 30001=1005");
            // Pairs are kept in the order given, and a repeated FID is not merged.
            o.serverResults.emplace_back(fid, code);
        } else if (a == "--user-id") {
            const std::string_view v = i + 1 < argc ? argv[++i] : "";
            int id = 0;
            if (!whole(v, id) || id < 1)
                return fail("--user-id needs a user id (a whole number from 1)");
            o.userId = id;
        } else if (a == "--server-seed") {
            if (i + 1 >= argc)
                return fail("--server-seed needs a file");
            o.serverSeed = argv[++i];
        } else {
            o.rest.emplace_back(a);
        }
    }
    // These rules are checked after the loop, so the order of the options does not matter:
    // "--server-seed f --local-server" is accepted.
    if (o.localServer && o.serverPort)
        return fail("--server-port and --local-server exclude each other");
    if (!o.serverSeed.empty() && !o.localServer)
        return fail("--server-seed needs --local-server");
    if (!o.serverResults.empty() && !o.localServer)
        return fail("--server-result needs --local-server");
    return o;
}

// The pointers refer to the strings in rest, so they hold only while this object lives and rest is
// unchanged. No null pointer closes the array; pass rest.size() as the count.
std::vector<const char*> HostOptions::argv() const {
    std::vector<const char*> out;
    for (const auto& s : rest)
        out.push_back(s.c_str());
    return out;
}

}  // namespace demohost
