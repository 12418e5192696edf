// The HTTP client against a real server: form values, the session cookie, the queue's order and
// duplicate rule, retries, failures, bad replies, re-login and the time-out.
#include <gtest/gtest.h>

#include <atomic>

#include "../../engine/net/RawHttpServer.h"
#include "HttpFixture.h"

namespace {

using engine::Json;
using Http = HttpFixture;

// Callers pass only name=value; the path is added here, so the client gets an ordinary Set-Cookie
// line to parse.
void setCookie(httplib::Response& res, const std::string& cookie) {
    res.set_header("Set-Cookie", cookie + "; Path=/");
}

// Sends one value of each JSON kind and follows it both ways. Strings go into the form as they are
// (kid, without quotes), numbers as their decimal text (2.5), arrays and objects as compact JSON.
// The reply comes back decoded, so its list compares equal to a Json array and not to text.
TEST_F(Http, PostsFormValuesAndAnnouncesTheDecodedReply) {
    server.reply([](int, const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"function_id":30000,"result":0,"list":[1,2,3],"rec":{"a":1,"b":"x"}})",
                        "application/json");
    });
    https().pushData({{"function_id", 30000},
                      {"userid", 7},
                      {"name", "kid"},
                      {"cards", {1, 2, 3}},
                      {"data", {{"OnFirst_key", true}}},
                      {"rate", 2.5}},
                     core::coreprotocol::smallGameUrl);
    ASSERT_TRUE(settle());

    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].path, "/quillory/s/Quillory");
    EXPECT_EQ(seen[0].field("function_id"), "30000");
    EXPECT_EQ(seen[0].field("userid"), "7");
    EXPECT_EQ(seen[0].field("name"), "kid");
    EXPECT_EQ(seen[0].field("cards"), "[1,2,3]");  // tables travel as JSON text
    EXPECT_EQ(seen[0].field("data"), R"({"OnFirst_key":true})");
    EXPECT_EQ(seen[0].field("rate"), "2.5");
    EXPECT_FALSE(seen[0].hasCookie);  // no good reply yet, so no jar

    ASSERT_EQ(names(), std::vector<std::string>{"httpData"});
    EXPECT_EQ(heard[0].second["list"], Json({1, 2, 3}));
    EXPECT_TRUE(
        logged("请求URL:[http://127.0.0.1:" + std::to_string(server.port()) + "/quillory/s/Quillory]time:["));
    // Before there is a jar the log still prints a JSESSIONID line, with this fixed text as its
    // value. Once a jar exists the value is printed empty, which the next test counts.
    EXPECT_TRUE(logged("发送>>>>key:[JSESSIONID] | var:[色即是空]"));
    EXPECT_TRUE(logged("发送>>>>key:[cards] | var:[[1,2,3]]"));
    // The log flattens a reply's tables: an array's items are joined with underscores, so [1,2,3]
    // becomes 1_2_3, while a record gives its values without the keys and an underscore after
    // each, so {"a":1,"b":"x"} becomes 1_x_.
    EXPECT_TRUE(logged("接收<<<<key:[list] | var:[1_2_3]"));
    EXPECT_TRUE(logged("接收<<<<key:[rec] | var:[1_x_]"));
}

// Four requests, one for each stage of the jar: 30000 fails, 30001 is the first good reply and
// fills the jar, 30004 and 30088 carry it. The server's n starts at 1 and seen() at 0, so the
// requests with a cookie are seen[2] and seen[3].
TEST_F(Http, FirstGoodReplysCookiesGoWithEveryLaterRequestAndNeverReachTheLog) {
    server.reply([](int n, const httplib::Request& req, httplib::Response& res) {
        if (n == 1) {  // a failure sets nothing in the jar
            setCookie(res, "JSESSIONID=from-a-failure");
            res.status = 500;
            return;
        }
        if (n == 2) {
            res.set_header("Set-Cookie", "JSESSIONID=s3cr3t%20value; Path=/");
            // The headers are a multimap, so this adds a second Set-Cookie line beside the first;
            // both cookies must end up in the jar.
            res.headers.emplace("Set-Cookie", "lang=cn; Path=/");
        }
        if (n == 3)
            setCookie(res, "late=1");  // the jar is fixed once filled
        ScriptServer::ok(n, req, res);
    });
    for (int id : {30000, 30001, 30004, 30088})
        https().pushData({{"function_id", id}, {"password", "pw-123"}}, "/quillory/User");
    ASSERT_TRUE(settle());

    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_FALSE(seen[0].hasCookie);
    EXPECT_FALSE(seen[1].hasCookie);
    for (int i : {2, 3}) {
        // The value goes out URL-encoded; the server reads its header values decoded.
        EXPECT_NE(seen[i].cookie.find("JSESSIONID=s3cr3t value"), std::string::npos) << seen[i].cookie;
        EXPECT_NE(seen[i].cookie.find("lang=cn"), std::string::npos);
        EXPECT_EQ(seen[i].cookie.find("late"), std::string::npos);
    }
    ASSERT_TRUE(core::G().httpCookie);
    EXPECT_EQ((*core::G().httpCookie)["JSESSIONID"]["value"], "s3cr3t value");  // kept decoded
    EXPECT_EQ(names(), (std::vector<std::string>{"httpFailed", "httpData", "httpData", "httpData"}));
    EXPECT_TRUE(logged("StatusCode:[500]"));
    // Requests 3 and 4 had a jar and logged an empty value, hence 2; the first two logged the
    // placeholder text instead.
    EXPECT_EQ(count("发送>>>>key:[JSESSIONID] | var:[]"), 2);
    EXPECT_FALSE(logged("s3cr3t"));
    EXPECT_FALSE(logged("pw-123"));
}

// The first good reply settles the jar even when it sets no cookie. The JSESSIONID that comes with
// reply 2 is therefore ignored, and requests 2 and 3 both send an empty Cookie header.
TEST_F(Http, AFirstGoodReplyWithoutCookiesLeavesAnEmptyJarForGood) {
    // A server that keeps the heads as sent: an empty header is what this case is about.
    RawHttpServer raw([](int n) {
        const std::string body = R"({"function_id":1,"result":0})";
        std::string reply = RawHttpServer::json(body);
        // The first line break ends the status line, so the cookie is inserted as the first header
        // of the second reply.
        if (n == 2)
            reply.insert(reply.find("\r\n") + 2, "Set-Cookie: JSESSIONID=later; Path=/\r\n");
        return reply;
    });
    core::G().HTTP_SERVER_PORT = raw.port();
    for (int id : {30000, 30001, 30004})
        https().pushData({{"function_id", id}}, "/quillory/User");
    ASSERT_TRUE(settle());
    ASSERT_TRUE(core::G().httpCookie);
    EXPECT_TRUE(core::G().httpCookie->empty());
    const auto heads = raw.heads();
    ASSERT_EQ(heads.size(), 3u);
    EXPECT_EQ(heads[0].find("Cookie"), std::string::npos) << "no jar before the first good reply";
    // The line breaks on both sides pin the header down as present but without a value; a search
    // for the name alone would also accept a header that holds a cookie.
    for (int i : {1, 2})
        EXPECT_NE(heads[i].find("\r\nCookie:\r\n"), std::string::npos) << "the empty jar: " << heads[i];
    EXPECT_EQ(names().size(), 3u);  // no re-login: the jar holds no session to compare
}

// The first reply sets 60 small cookies and then the session, and the second request must return
// the session byte for byte. The two session values hold characters such as colon, plus, slash,
// equals and quotes, which a fresh URL-encoding could change.
TEST_F(Http, EveryCookieOfTheFirstReplyGoesBackAsTheServerSetIt) {
    // A session server: a request that does not bring the session back exactly gets a new one.
    for (const std::string session : {"s:2f9c41d0.Zm9vYmFy+Q", "\"Zm9vYmFy/+Q==\""}) {
        SCOPED_TRACE(session);
        heard.clear();
        // Both passes share one client and one context. Without this reset the second pass would
        // start with the first one's jar, and its new session could not fill it.
        core::G().httpCookie.reset();
        std::string first;
        for (int i = 0; i < 60; ++i)  // libcurl's engine would stop at 50, before the session
            first += "Set-Cookie: pref" + std::to_string(i) + "=" + std::to_string(i) + "; Path=/\r\n";
        first += "Set-Cookie: JSESSIONID=" + session + "; Path=/; HttpOnly\r\n";
        std::atomic<int> fresh = 0;
        // The handler reads the heads of the server it belongs to, which does not exist yet while
        // the lambda is being made. The pointer is set right after construction and before the
        // first push, so it is valid by the time a request arrives.
        RawHttpServer* self = nullptr;
        RawHttpServer raw([&](int n) {
            const std::string body = R"({"function_id":1,"result":0})";
            if (n == 1)
                return RawHttpServer::json(body, first);
            const std::string head = self->heads()[static_cast<std::size_t>(n - 1)];
            // Ten is the length of the searched text, line break, name, colon and space included,
            // so from points at the first character of the cookie value.
            const auto from = head.find("\r\nCookie: ") + 10;
            // The value is wrapped in separators so that the search below matches a whole pair
            // wherever it stands. A session that was cut short or had something added would not
            // match.
            const std::string cookies = "; " + head.substr(from, head.find("\r\n", from) - from) + ";";
            if (cookies.find("; JSESSIONID=" + session + ";") != std::string::npos)
                return RawHttpServer::json(body);
            ++fresh;
            return RawHttpServer::json(body,
                                       "Set-Cookie: JSESSIONID=new" + std::to_string(n) + "; Path=/\r\n");
        });
        self = &raw;
        core::G().HTTP_SERVER_PORT = raw.port();
        for (int id : {30001, 30004})
            https().pushData({{"function_id", id}}, "/quillory/s/Quillory");
        ASSERT_TRUE(settle());
        EXPECT_EQ(names(), (std::vector<std::string>{"httpData", "httpData"}));
        EXPECT_EQ(fresh, 0) << raw.heads().back();
        ASSERT_TRUE(core::G().httpCookie);
        // 60 pref cookies and the session.
        EXPECT_EQ(core::G().httpCookie->size(), 61u);
        const auto heads = raw.heads();
        ASSERT_EQ(heads.size(), 2u);
        EXPECT_NE(heads[1].find("pref0=0; "), std::string::npos) << heads[1];
        EXPECT_NE(heads[1].find("pref59=59"), std::string::npos);
    }
}

// The reply to the middle request is a redirect that carries a different session. It must end as
// httpFailed, leave the jar at the first session and start no re-login, so the third request still
// goes out normally.
TEST_F(Http, ARedirectIsAFailureAndCannotFakeAReLogin) {
    server.reply([](int n, const httplib::Request& req, httplib::Response& res) {
        if (n == 1)
            setCookie(res, "JSESSIONID=first");
        if (req.path == "/moved") {
            // Both the redirect and where it leads carry another session.
            setCookie(res, "JSESSIONID=other");
            // A 307 keeps the method, so a client that followed it would POST to /elsewhere. The
            // server takes a POST on any path and would record it as a fourth request.
            res.set_redirect("/elsewhere", 307);
            return;
        }
        if (req.path == "/elsewhere")
            setCookie(res, "JSESSIONID=other");
        ScriptServer::ok(n, req, res);
    });
    https().pushData({{"function_id", 30001}}, "/quillory/User");
    https().pushData({{"function_id", 30000}}, "/moved");
    https().pushData({{"function_id", 30004}}, "/quillory/User");
    ASSERT_TRUE(settle());
    EXPECT_EQ(names(), (std::vector<std::string>{"httpData", "httpFailed", "httpData"}));
    EXPECT_EQ(heard[1].second["function_id"], 30000);
    EXPECT_TRUE(logged("StatusCode:[307]"));
    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 3u) << "the redirect is not followed";
    EXPECT_EQ(seen[2].cookie, "JSESSIONID=first");
    EXPECT_EQ((*core::G().httpCookie)["JSESSIONID"]["value"], "first");
}

// Duplicates are judged by function_id alone: the second 30001 is dropped although it has an extra
// field. The last argument of pushData lifts the rule for one entry, while the argument before it
// asks for retries.
TEST_F(Http, OneRequestAtATimeInOrderAndDuplicatesDroppedUnlessAllowed) {
    auto& http = https();
    http.pushData({{"function_id", 30000}}, "/a");
    http.pushData({{"function_id", 30001}}, "/a");
    http.pushData({{"function_id", 30001}, {"second", 1}}, "/a");  // waiting: dropped
    http.pushData({{"function_id", 30000}}, "/a");                 // in flight: dropped
    http.pushData({{"function_id", 30001}, {"ditto", 1}}, "/a", false, true);
    http.pushData({{"function_id", 30088}}, "/a");
    EXPECT_EQ(count("当前http msglist 存在请求ID:[30001] 忽略当前请求"), 1);
    EXPECT_EQ(count("当前http msglist 存在请求ID:[30000] 忽略当前请求"), 1);
    // The request in flight stays in the list until it ends, so the four entries are 30000, both
    // 30001 and 30088.
    EXPECT_EQ(http.msglist().size(), 4u);
    EXPECT_TRUE(http.sending());
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.ids(), (std::vector<std::string>{"30000", "30001", "30001", "30088"}));
    EXPECT_EQ(server.seen()[2].field("ditto"), "1");
    EXPECT_EQ(server.mostAtOnce(), 1);
    EXPECT_EQ(names().size(), 4u);

    http.pushData({{"function_id", 30000}}, "/a");  // ended, so taken again
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.seen().size(), 5u);
}

// The push happens while the end of 30000 is being announced. 30001 is already waiting by then, so
// the new entry takes its place behind it and the order is 30000, 30001, 30005.
TEST_F(Http, AListenerPushingInsideAnEndingGoesOutNext) {
    core::G().message->addMessage(this, core::CoreMesgType::httpData, "chain", [this](const Json& m) {
        // The check on the id also ends the chain: without it the replies to 30001 and 30005 would
        // push again.
        if (m["data"]["function_id"] == 30000)
            https().pushData({{"function_id", 30005}}, "/a");
    });
    https().pushData({{"function_id", 30000}}, "/a");
    https().pushData({{"function_id", 30001}}, "/a");
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.ids(), (std::vector<std::string>{"30000", "30001", "30005"}));
}

// An entry without an id never reaches the server as itself. With IS_QUILLORY_PLAT set, a 30005
// request describing it is sent; without it, only the log line remains.
TEST_F(Http, ARequestWithoutFunctionIdIsDroppedAndReportedInHostMode) {
    struct Case {
        bool hostMode;
        std::vector<std::string> sent;
    };
    for (const Case& c : {Case{true, {"30000", "30001", "30005"}}, Case{false, {"30000", "30001"}}}) {
        SCOPED_TRACE(c.hostMode);
        // Each case needs a fresh context, so the fixture is taken down and set up by hand. The
        // platform and the mode are set afterwards, because resetting the globals would lose them.
        TearDown();
        SetUp();
        lines.clear();
        setPlatform("android");  // a desktop never reports
        core::G().IS_QUILLORY_PLAT = c.hostMode;
        // The server object outlives the reset and goes on recording. The first case starts at 0
        // and sends three requests, so the second starts at 3 and compares only what follows.
        const auto before = static_cast<long>(server.seen().size());         // one server for both cases
        https().pushData({{"function_id", 30000}}, "/quillory/s/Quillory");  // in flight
        https().pushData({{"userid", 7}}, "/quillory/s/Quillory");
        https().pushData({{"function_id", 30001}}, "/quillory/s/Quillory");
        ASSERT_TRUE(settle());
        EXPECT_TRUE(logged("请求的function_id为空..."));
        const auto ids = server.ids();
        EXPECT_EQ(std::vector<std::string>(ids.begin() + before, ids.end()), c.sent);
        if (!c.hostMode)
            continue;
        // Third of this case: the report goes out after 30001, although the entry without an id
        // was pushed before it.
        const auto report = server.seen()[before + 2];  // queued behind the others
        EXPECT_EQ(report.path, "/quillory/User");
        const auto err = engine::decodeJson(report.field("err_msg"));
        ASSERT_TRUE(err);
        EXPECT_EQ((*err)["errorMessage"], "请求的function_id为空");
        // err_msg is JSON text with another JSON text inside it, so it takes two decodings to
        // reach the pushed record.
        const auto entry = engine::decodeJson((*err)["trackbackmsg"].get<std::string>());
        ASSERT_TRUE(entry);
        EXPECT_EQ((*entry)[0], Json({{"userid", 7}}));
        EXPECT_EQ((*entry)[2], false);
    }
}

// Every secret here begins with pw-, so one search covers them all. They sit in a nested record,
// in a string that is itself JSON with a capitalised key, and in the reply; the form must carry
// the real values while the log and the report must not.
TEST_F(Http, SecretsAtAnyDepthStayOutOfTheLogAndTheReportButReachTheServer) {
    setPlatform("android");
    core::G().IS_QUILLORY_PLAT = true;
    server.reply([](int, const httplib::Request& req, httplib::Response& res) {
        res.set_content("{\"function_id\":" + req.get_param_value("function_id") +
                            R"(,"result":0,"user":{"login":{"password":"pw-reply"}}})",
                        "application/json");
    });
    const Json login = {{"name", "kid"}, {"auth", {{"password", "pw-rec"}}}};
    https().pushData({{"function_id", 30000}, {"login", login}, {"text", R"([{"Password":"pw-text"}])"}},
                     "/a");
    https().pushData({{"login", login}}, "/a");  // no function id: reported, with its fields
    ASSERT_TRUE(settle());

    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].field("login"), engine::encodeJson(login)) << "the form keeps the real value";
    EXPECT_EQ(seen[0].field("text"), R"([{"Password":"pw-text"}])");
    EXPECT_EQ(seen[1].field("function_id"), "30005");
    EXPECT_EQ(seen[1].field("err_msg").find("pw-"), std::string::npos) << seen[1].field("err_msg");
    EXPECT_TRUE(logged(R"(发送>>>>key:[login] | var:[{"name":"kid","auth":{"password":"******"}}])"));
    // The nested record is printed as JSON inside the flattened reply, with its password masked
    // and the usual underscore after it.
    EXPECT_TRUE(logged(R"(接收<<<<key:[user] | var:[{"password":"******"}_])"));
    EXPECT_FALSE(logged("pw-"));
}

// A retrying entry keeps its place at the front until its tries are used up, so 30001 goes out
// only after ten requests for 30000, eleven in all. The ten failures are announced once, with the
// record that was pushed.
TEST_F(Http, RetryEntriesTryTenTimesSingleTriesOnce) {
    server.reply([](int, const httplib::Request&, httplib::Response& res) { res.status = 500; });
    https().pushData({{"function_id", 30000}, {"userid", 7}}, "/a", true);
    https().pushData({{"function_id", 30001}}, "/a");
    ASSERT_TRUE(settle(8));
    const auto ids = server.ids();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "30000"), 10);
    EXPECT_EQ(ids.back(), "30001");
    EXPECT_EQ(ids.size(), 11u);
    ASSERT_EQ(names(), (std::vector<std::string>{"httpFailed", "httpFailed"}));
    EXPECT_EQ(heard[0].second, Json({{"function_id", 30000}, {"userid", 7}}));
    EXPECT_EQ(heard[1].second, Json({{"function_id", 30001}}));
    // The code is 0 and the message empty because the transfer itself worked and only the status
    // was bad. The counter reads 9 at the tenth try, as it counts the repeats after the first.
    EXPECT_TRUE(logged("http error code:[0] ,mes:[],重试次数:[9]"));
    EXPECT_EQ(count("[http单次提交类型,返回失败,并且结束当前此次提交]"), 1);
    EXPECT_EQ(https().reConTimes(), 0);
}

// 42 and [1,2] are valid JSON but not records, so they count as errors just like hello or an empty
// body. The announcement carries the request's own fields, and the second request shows that the
// queue moves on.
TEST_F(Http, ABodyThatIsNoRecordBecomesHttpDataError) {
    // Nested past the decoder's bound: a hostile reply that would crash the first copy of it.
    const std::string deep =
        R"({"function_id":30001,"result":0,"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& body : std::vector<std::string>{"hello", "", "42", "[1,2]", deep}) {
        SCOPED_TRACE(body.substr(0, 40));
        heard.clear();
        server.reply([body](int n, const httplib::Request& req, httplib::Response& res) {
            // The count runs on through all five passes. Each pass sends exactly two requests, so
            // the odd one gets the bad body and the even one a good reply; a third request in a
            // pass would swap the roles in the next.
            if (n % 2 == 0)
                return ScriptServer::ok(n, req, res);
            res.set_content(body, "text/plain");
        });
        https().pushData({{"function_id", 30001}, {"userid", 7}}, "/a");
        https().pushData({{"function_id", 30088}}, "/a");
        ASSERT_TRUE(settle());
        ASSERT_EQ(names(), (std::vector<std::string>{"httpDataError", "httpData"}));
        EXPECT_EQ(heard[0].second, Json({{"function_id", 30001}, {"userid", 7}}));
    }
}

// The jar holds sess-A1 when the reply to 30001 brings sess-B2. That reply is announced only as
// justReLogin, the jar is dropped, and 30004 and 30005 are thrown away unsent.
TEST_F(Http, AChangedSessionMeansReLoginWithTheQueueEmptied) {
    server.reply([](int n, const httplib::Request& req, httplib::Response& res) {
        setCookie(res, n == 1 ? "JSESSIONID=sess-A1" : n == 2 ? "JSESSIONID=sess-B2" : "JSESSIONID=sess-C3");
        ScriptServer::ok(n, req, res);
    });
    https().pushData({{"function_id", 30000}}, "/a");
    ASSERT_TRUE(settle());
    // Drops the httpData of the first request, so that the wait below ends on the re-login and not
    // at once.
    heard.clear();
    server.hold();  // so the next three wait together
    for (int id : {30001, 30004, 30005})
        https().pushData({{"function_id", id}}, "/a");
    server.release();
    ASSERT_TRUE(waitFor([this] { return !heard.empty(); }));
    EXPECT_EQ(names(), std::vector<std::string>{"justReLogin"});
    EXPECT_TRUE(https().msglist().empty());
    EXPECT_FALSE(https().sending());
    EXPECT_FALSE(core::G().httpCookie);
    EXPECT_EQ(server.ids(), (std::vector<std::string>{"30000", "30001"}));

    https().pushData({{"function_id", 30088}}, "/a");  // starts a new jar
    ASSERT_TRUE(settle());
    EXPECT_FALSE(server.seen().back().hasCookie);
    EXPECT_EQ((*core::G().httpCookie)["JSESSIONID"]["value"], "sess-C3");
    EXPECT_FALSE(logged("sess-"));
}

// The held server would answer after 5 s at the latest. Ending within 2 s therefore shows that the
// client's own time-out of 0.3 s ended the request.
TEST_F(Http, ARequestWithoutAnswerFailsAtTheTimeOut) {
    EXPECT_EQ(https().timeoutSeconds(), 10);
    https().setTimeoutSeconds(0.3);
    server.hold();
    const auto start = std::chrono::steady_clock::now();
    https().pushData({{"function_id", 30001}}, "/a");
    ASSERT_TRUE(settle(3));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(names(), std::vector<std::string>{"httpFailed"});
    EXPECT_TRUE(logged("http error code:[28]"));

    // A reply still arriving is not cut, however long it takes in all.
    heard.clear();
    RawHttpServer slow([](int) { return RawHttpServer::json(R"({"function_id":30004,"result":0})"); });
    slow.setPace(10, std::chrono::milliseconds(100));  // some 1.4 s in all
    core::G().HTTP_SERVER_PORT = slow.port();
    // The whole reply takes longer than this 1 s, but its pieces come about 0.1 s apart. The
    // time-out thus has to measure silence, not the total time.
    https().setTimeoutSeconds(1);
    https().pushData({{"function_id", 30004}}, "/a");
    ASSERT_TRUE(settle(4));
    EXPECT_EQ(names(), std::vector<std::string>{"httpData"});
}

TEST_F(Http, NoServerAtAllIsAFailureToo) {
    // A failed connection is announced in the same way as a bad status, so listeners need only one
    // message for both.
    core::G().HTTP_SERVER_PORT = 1;  // nothing listens there
    https().pushData({{"function_id", 30001}}, "/a");
    ASSERT_TRUE(settle());
    EXPECT_EQ(names(), std::vector<std::string>{"httpFailed"});
}

// The wait is expected to run out: false means that nothing was announced in 0.3 s of polling.
// settle() would not do here, as it calls https() and so would make a new client.
TEST_F(Http, ResetWhileInFlightDropsTheRequestQuietly) {
    server.hold();
    https().pushData({{"function_id", 30001}}, "/a");
    core::G().https.reset();  // the client goes while its request waits
    server.release();
    EXPECT_FALSE(waitFor([this] { return !heard.empty(); }, 0.3));
}

}  // namespace
