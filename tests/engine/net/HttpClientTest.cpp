#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <thread>

#include "RawHttpServer.h"
#include "engine/base/Log.h"
#include "engine/net/SetCookie.h"
#include "tests/support/Loopback.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// A real HTTP server on the loopback, on a port the system picks, run on its own thread.
class TestServer {
public:
    // Handlers and the binary body are set up before the thread starts, so the server thread can
    // read them without a lock.
    TestServer() {
        server.Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            for (const auto& [k, v] : req.params)
                seenForm.emplace_back(k, v);
            seenCookie = req.get_header_value("Cookie");
            seenInjected = req.has_header("X-Injected");
            seenMethod = req.method;
            res.set_content(R"({"function_id":30088,"result":0})", "application/json");
        });
        server.Get("/login", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Set-Cookie", "JSESSIONID=abc123; Path=/");
            // A second Set-Cookie in the same reply. Its %20 must come back undecoded, and its
            // path and HttpOnly flag must show in the cookie line.
            res.headers.emplace("Set-Cookie", "theme=dark%20blue; Path=/quillory; HttpOnly");
            res.set_content("{}", "application/json");
        });
        server.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
            // This cookie differs from the one /login sets, so a test can tell which of the two
            // replies the client reported.
            res.set_header("Set-Cookie", "JSESSIONID=on-the-way; Path=/");
            res.set_redirect("/login", 302);
        });
        server.Post("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("server trouble", "text/plain");
        });
        server.Get("/bytes", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(binary, "application/octet-stream");
        });
        server.Get("/silent", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex);
            // The wait gives up the mutex while it sleeps, so the destructor can set the flag. It
            // ends on release or after 10 s, well past the time-outs the tests use.
            released.wait_for(lock, std::chrono::seconds(10), [this] { return release; });
            res.set_content("too late", "text/plain");
        });
        // 7919 % 256 is 239, an odd number, so each run of 256 bytes holds every byte value once:
        // 0, 239, 222 and so on. The product reaches 2,375,692,081, which fits unsigned but not a
        // 32-bit signed int.
        for (unsigned i = 0; i < 300000; ++i)
            binary += static_cast<char>(i * 7919u % 256u);
        // Byte 10 would be 86 (10 * 239 % 256); a NUL here sits among non-zero bytes and would cut
        // short code that treats the body as a C string.
        binary[10] = '\0';
        // Binding on this thread means the port is known before the constructor returns, so url()
        // can be used at once.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() before the server runs is lost and would leave the destructor waiting for ever.
        const auto until = Clock::now() + std::chrono::seconds(3);
        while (!server.is_running() && Clock::now() < until)
            std::this_thread::yield();
    }
    // The order matters: a /silent handler still waiting is woken first, then the server is told
    // to stop, then its thread is joined. Without the release, the join could be held up until the
    // handler's 10 s wait ran out.
    ~TestServer() {
        {
            std::lock_guard lock(mutex);
            release = true;
        }
        released.notify_all();
        server.stop();
        thread.join();
    }
    [[nodiscard]] std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    // Guards release and the seen... fields, which the server thread writes and the tests read.
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    // Appended to on each POST to /form and not cleared, so it holds one request's values only
    // while a test posts there once.
    std::vector<std::pair<std::string, std::string>> seenForm;
    std::string seenCookie;
    std::string seenMethod;
    bool seenInjected = false;
    std::string binary;
};

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // setLogSink() hands back the sink it replaces. It is kept so that TearDown() can put it
        // back and later tests log as before.
        previous = setLogSink([](LogLevel, std::string_view) {});
    }
    void TearDown() override { setLogSink(previous); }

    // Sends one request and polls, as the frame loop does, until it has ended (at most 5 s).
    std::vector<HttpEvent> run(HttpRequest request) {
        std::vector<HttpEvent> events;
        bool done = false;
        client.send(std::move(request), [&](const HttpEvent& e) {
            events.push_back(e);
            // Anything but Progress counts as the end, so the last event in the list is the
            // outcome, completed or failed.
            done = e.type != HttpEventType::Progress;
        });
        auto until = Clock::now() + std::chrono::seconds(5);
        while (!done && Clock::now() < until) {
            client.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // EXPECT, because ASSERT needs a function returning void. The list may thus come back
        // empty, which is why many tests check that before back().
        EXPECT_TRUE(done) << "request did not end";
        return events;
    }

    // Declared before the client and so destroyed after it: requests still open when a test ends
    // are dropped while their server is alive.
    TestServer server;
    HttpClient client;
    LogSink previous;
};

TEST_F(HttpTest, PostsFormValuesAndTheCookieHeader) {
    // The values hold &, =, %, a space, quotes and non-ASCII text, which would split or change the
    // form if they were sent unescaped. The empty value must arrive as a field too.
    auto request = HttpRequest::post(
        server.url("/form"),
        {{"function_id", "30001"}, {"data", R"({"CardNum_key":[1,2],"名":"小熊 & co=1%"})"}, {"empty", ""}},
        10);
    // The line break is to drop out of the value, leaving "dark" and "X-Injected: 1" joined in a
    // single Cookie header.
    request.cookie = "JSESSIONID=abc123; theme=dark\r\nX-Injected: 1";
    auto events = run(request);
    ASSERT_FALSE(events.empty());
    const HttpEvent& last = events.back();
    EXPECT_EQ(last.name, "completed");
    EXPECT_EQ(last.statusCode, 200);
    EXPECT_EQ(last.bodyText(), R"({"function_id":30088,"result":0})");
    EXPECT_EQ(last.errorCode, 0);

    std::lock_guard lock(server.mutex);
    EXPECT_EQ(server.seenMethod, "POST");
    // A multimap makes the comparison independent of the order in which different keys arrived,
    // while a field sent twice would still show.
    std::multimap<std::string, std::string> form(server.seenForm.begin(), server.seenForm.end());
    EXPECT_EQ(form, (std::multimap<std::string, std::string>{
                        {"function_id", "30001"},
                        {"data", R"({"CardNum_key":[1,2],"名":"小熊 & co=1%"})"},
                        {"empty", ""}}));
    EXPECT_EQ(server.seenCookie, "JSESSIONID=abc123; theme=darkX-Injected: 1");  // no header of its own
    EXPECT_FALSE(server.seenInjected);
}

// Each cookie is a line of seven tab-separated fields; the test reads host (0), path (2), name (5)
// and value (6).
TEST_F(HttpTest, RepliesCookiesAsCookieFileLines) {
    auto events = run(HttpRequest::get(server.url("/login"), 10));
    ASSERT_FALSE(events.empty());
    ASSERT_EQ(events.back().name, "completed");
    std::istringstream lines(events.back().cookies);
    std::map<std::string, std::vector<std::string>> byName;
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream in(line);
        // getline() yields no field after a trailing tab, so a cookie with an empty value would
        // count six fields here. Both cookies of /login have values.
        for (std::string f; std::getline(in, f, '\t');)
            fields.push_back(f);
        ASSERT_EQ(fields.size(), 7u) << line;
        byName[fields[5]] = fields;
    }
    ASSERT_EQ(byName.size(), 2u);
    EXPECT_EQ(byName["JSESSIONID"][6], "abc123");
    EXPECT_EQ(byName["JSESSIONID"][0], "127.0.0.1");
    EXPECT_EQ(byName["JSESSIONID"][2], "/");
    EXPECT_EQ(byName["theme"][6], "dark%20blue");
    // HttpOnly has no field of its own; it is marked by a prefix on the host.
    EXPECT_EQ(byName["theme"][0], "#HttpOnly_127.0.0.1");
    EXPECT_EQ(byName["theme"][2], "/quillory");
}

TEST_F(HttpTest, NoCookieSendsNoHeaderAndAnEmptyOneAnEmptyHeader) {
    RawHttpServer raw([](int) { return RawHttpServer::json("{}"); });
    const std::string url = "http://127.0.0.1:" + std::to_string(raw.port()) + "/";
    // The first round leaves the cookie unset, the second sets it to an empty string. The raw
    // server records heads in order of arrival, so heads[0] and heads[1] belong to these rounds.
    for (const auto& cookie : {std::optional<std::string>(), std::optional<std::string>("")}) {
        auto request = HttpRequest::post(url, {{"function_id", "1"}}, 10);
        request.cookie = cookie;
        ASSERT_EQ(run(request).back().statusCode, 200);
    }
    const auto heads = raw.heads();
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_EQ(heads[0].find("Cookie"), std::string::npos) << heads[0];
    // The recorded head keeps the CRLF of its last header line, so this matches even when Cookie
    // comes last.
    EXPECT_NE(heads[1].find("\r\nCookie:\r\n"), std::string::npos) << heads[1];
}

TEST_F(HttpTest, ARedirectIsTheReplyAndIsNotFollowed) {
    auto events = run(HttpRequest::get(server.url("/moved"), 10));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "completed");
    EXPECT_EQ(events.back().statusCode, 302);
    // Only the redirect's own cookie: the login page was never asked for.
    EXPECT_NE(events.back().cookies.find("on-the-way"), std::string::npos);
    EXPECT_EQ(events.back().cookies.find("abc123"), std::string::npos);
}

// "failed" is kept for requests that got no full reply. An HTTP error status is still a reply,
// with its code and body handed on.
TEST_F(HttpTest, ServerErrorIsACompletedReply) {
    auto events = run(HttpRequest::post(server.url("/broken"), {{"function_id", "1"}}, 10));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "completed");
    EXPECT_EQ(events.back().statusCode, 500);
    EXPECT_EQ(events.back().bodyText(), "server trouble");
}

TEST_F(HttpTest, BodyBytesPassThroughWithProgress) {
    auto events = run(HttpRequest::get(server.url("/bytes"), 300));
    // At least one progress event must come before the final one.
    ASSERT_GE(events.size(), 2u);
    const HttpEvent& last = events.back();
    EXPECT_EQ(last.name, "completed");
    EXPECT_EQ(last.bodyText(), server.binary);  // NULs and high bytes kept, no decoding
    // Stops before the last event, which is the completion. The byte count must grow strictly, so
    // a progress event that brought nothing new would fail.
    for (std::size_t i = 0; i + 1 < events.size(); ++i) {
        EXPECT_EQ(events[i].name, "progress");
        EXPECT_GT(events[i].received, 0);
        if (i > 0) {
            EXPECT_GT(events[i].received, events[i - 1].received);
        }
    }
}

TEST_F(HttpTest, NoAnswerWithinTheTimeOutFails) {
    auto start = Clock::now();
    auto events = run(HttpRequest::get(server.url("/silent"), 1));
    auto took = Clock::now() - start;
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "failed");
    EXPECT_EQ(events.back().errorCode, HttpClient::kErrorTimeout);
    EXPECT_FALSE(events.back().errorMessage.empty());
    // The lower bound allows 100 ms of slack on the 1 s time-out. The upper one lies below both
    // run()'s 5 s and the handler's 10 s, so the end must have come from the client's own
    // time-out.
    EXPECT_GE(took, std::chrono::milliseconds(900));
    EXPECT_LT(took, std::chrono::seconds(4));
}

TEST_F(HttpTest, RefusedConnectionFailsAndCancelSilences) {
    // Nothing listens on this port, so the connection is refused at once and the error differs
    // from a time-out.
    int closedPort = test_support::unusedLoopbackPort();
    auto events = run(HttpRequest::get("http://127.0.0.1:" + std::to_string(closedPort) + "/", 5));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "failed");
    EXPECT_EQ(events.back().errorCode, HttpClient::kErrorCouldNotConnect);

    int calls = 0;
    auto id = client.send(HttpRequest::get(server.url("/silent"), 5), [&](const HttpEvent&) { ++calls; });
    // Gives the request a chance to get under way before it is cancelled; /silent sends nothing,
    // so no event is due.
    for (int i = 0; i < 20; ++i)
        client.poll();
    EXPECT_TRUE(client.cancel(id));
    // The id is used up by the first cancel, so a second one reports false.
    EXPECT_FALSE(client.cancel(id));
    EXPECT_EQ(client.activeCount(), 0u);
    for (int i = 0; i < 20; ++i)
        client.poll();
    EXPECT_EQ(calls, 0);

    // Events never come from send() itself, even for a request that cannot start.
    bool called = false;
    client.send(HttpRequest::get("ftp://127.0.0.1/x", 1), [&](const HttpEvent& e) {
        called = true;
        EXPECT_EQ(e.name, "failed");
    });
    EXPECT_FALSE(called);
    // The failure is delivered by poll(), within 50 calls.
    for (int i = 0; i < 50 && !called; ++i)
        client.poll();
    EXPECT_TRUE(called);

    // A request still waiting when the client goes is dropped cleanly by its destructor.
    client.send(HttpRequest::get(server.url("/silent"), 5), [&](const HttpEvent&) { ++calls; });
    client.poll();
    // The client belongs to the fixture and outlives this test's locals, so the callback, which
    // refers to calls, must not run from the destructor.
    EXPECT_EQ(client.activeCount(), 1u);
}

// The value field of every cookie line, by name.
std::map<std::string, std::string> cookieValues(const std::string& lines) {
    std::map<std::string, std::string> out;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        // Searches from the end: the last tab precedes the value and the one before it the name.
        // For a line ending in "0\tsid\t" this gives the name "sid" and an empty value.
        const auto name = line.rfind('\t', line.rfind('\t') - 1);
        const auto value = line.rfind('\t');
        out[line.substr(name + 1, value - name - 1)] = line.substr(value + 1);
    }
    return out;
}

TEST_F(HttpTest, EveryCookieOfAReplyComesBackWithItsBytesAsSent) {
    std::string setCookies;
    for (int i = 0; i < 60; ++i)
        setCookies += "Set-Cookie: c" + std::to_string(i) + "=" + std::to_string(i) + "; Path=/\r\n";
    setCookies += "Set-Cookie: JSESSIONID=s:2f9c41d0.Zm9vYmFy+Q; Path=/; HttpOnly\r\n";
    setCookies += "Set-Cookie: quoted=\"Zm9v/YmFy+Q==\"\r\n";
    // Max-Age=0 deletes the cookie, so it must leave no line.
    setCookies += "Set-Cookie: gone=1; Max-Age=0\r\n";
    RawHttpServer raw([&](int) { return RawHttpServer::json("{}", setCookies); });
    const auto events = run(HttpRequest::post(raw.url(), {{"function_id", "30000"}}, 10));
    ASSERT_EQ(events.back().statusCode, 200);
    const auto values = cookieValues(events.back().cookies);
    // 60 numbered cookies plus JSESSIONID and quoted; the 63rd header is the deletion.
    EXPECT_EQ(values.size(), 62u) << "libcurl's own engine keeps 50";
    EXPECT_EQ(values.at("c0"), "0");
    EXPECT_EQ(values.at("c59"), "59");
    EXPECT_EQ(values.at("JSESSIONID"), "s:2f9c41d0.Zm9vYmFy+Q");
    EXPECT_EQ(values.at("quoted"), "\"Zm9v/YmFy+Q==\"");
    EXPECT_FALSE(values.contains("gone"));
}

TEST(SetCookie, ReadsAttributesAsABrowserWould) {
    // A fixed time makes expiry dates predictable: Max-Age=60 gives 1700000060.
    const std::time_t now = 1700000000;
    struct Case {
        const char* header;
        // Empty when the header must yield no line: a deletion, a foreign domain, a tab that would
        // break the field layout, a missing name or a missing "=".
        std::optional<std::string> line;
    };
    const Case cases[] = {
        {"sid=s:ab+Q", "127.0.0.1\tFALSE\t/app\tFALSE\t0\tsid\ts:ab+Q"},  // the request's folder
        {" sid = a b ; Path=/x; Secure; HttpOnly", "#HttpOnly_127.0.0.1\tFALSE\t/x\tTRUE\t0\tsid\ta b"},
        {"sid=1; Max-Age=60; Expires=Wed, 01 Jan 2000 00:00:00 GMT",
         "127.0.0.1\tFALSE\t/app\tFALSE\t1700000060\tsid\t1"},           // Max-Age wins
        {"sid=1; Expires=Wed, 01 Jan 2000 00:00:00 GMT", std::nullopt},  // a deletion
        {"sid=1; Domain=other.example", std::nullopt},
        {"sid=a\tb", std::nullopt},
        {"=nameless", std::nullopt},
        {"novalue", std::nullopt},
        {"sid=", "127.0.0.1\tFALSE\t/app\tFALSE\t0\tsid\t"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cookieFileLine(c.header, "127.0.0.1", "/app/login", now), c.line) << c.header;
    // A Domain that covers the host is lowercased, and the second field becomes TRUE because
    // subdomains match as well.
    EXPECT_EQ(cookieFileLine("sid=1; Domain=.Quillory.cn", "api.quillory.cn", "/", now),
              ".quillory.cn\tTRUE\t/\tFALSE\t0\tsid\t1");
}

TEST_F(HttpTest, APostReachesTheServerOnceWhenItsKeptConnectionDies) {
    // The first reply keeps the connection; the second request finds the server dropping it
    // unanswered, which libcurl would take for a stale connection and send again.
    RawHttpServer raw([](int n) { return n == 2 ? std::string() : RawHttpServer::json("{}", "", true); });
    // The reply is marked keep-alive, so the raw server goes on reading from the same connection
    // for the next request.
    EXPECT_EQ(run(HttpRequest::post(raw.url(), {{"function_id", "30001"}}, 5)).back().statusCode, 200);
    const auto second = run(HttpRequest::post(raw.url(), {{"function_id", "30004"}}, 5));
    // Only request 2 is dropped; a repeat would be number 3, get a 200 and end as "completed".
    EXPECT_EQ(second.back().name, "failed");
    const auto heads = raw.heads();
    EXPECT_EQ(heads.size(), 2u) << "the second POST was sent again";
    for (const auto& head : heads)
        EXPECT_EQ(head.find("Expect:"), std::string::npos) << head;
}

TEST_F(HttpTest, AReplyThatKeepsArrivingIsNotCutButSilenceEndsIt) {
    const std::string body(120, 'x');
    // The body is captured by reference, so it has to be declared before the server whose thread
    // reads it.
    RawHttpServer raw([&](int) { return RawHttpServer::json(body); });
    raw.setPace(20, std::chrono::milliseconds(100));  // over a second in all, never 0.5 s silent
    // The reply is 91 bytes of head and 120 of body, so 11 pieces with ten pauses: about 1 s,
    // twice the limit given here. The limit therefore has to count silence, not total time.
    auto events = run(HttpRequest::get(raw.url(), 0.5));
    EXPECT_EQ(events.back().name, "completed") << events.back().errorMessage;
    EXPECT_EQ(events.back().bodyText(), body);

    RawHttpServer stalling([&](int) { return RawHttpServer::json(body); });
    // The first 100 bytes go out at once, then a 5 s pause begins. The server checks for its stop
    // flag during the pause, so its destructor does not sit it out.
    stalling.setPace(100, std::chrono::seconds(5));  // the head, then nothing
    const auto start = Clock::now();
    events = run(HttpRequest::get(stalling.url(), 0.5));
    EXPECT_EQ(events.back().name, "failed");
    EXPECT_EQ(events.back().errorCode, HttpClient::kErrorTimeout);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
}

}  // namespace
}  // namespace engine
