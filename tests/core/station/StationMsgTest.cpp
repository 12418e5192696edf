// The core reply station: server replies (through the real HTTP client and a local server)
// turned into float tips with their result texts, the server-time relay, and the overlays.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../base/CoreFixture.h"
#include "../net/ScriptServer.h"
#include "core/errorCode/error_code_cn.h"
#include "core/global/CoreGlobal.h"
#include "core/net/QYHttp.h"
#include "core/station/StationMsg.h"
#include "core/view/WaitingDialog.h"
#include "core/view/tip/QYFloatTip.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Label.h"

namespace {

using engine::Json;

// Wires a real QYHttp and StationMsg to a local scripted server and records the messages that
// follow a reply. Tips are read from the scene itself, so the tests see what is on screen and not
// only what was sent.
class Station : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        writePng("res/coreres/ui00_all_promptB.png", 120, 110);
        writePng("res/coreres/ui00_all_promptB1.png", 80, 40);
        scene = runScene();
        engine::HttpClient::install(std::make_unique<engine::HttpClient>());
        auto& g = core::G();
        g.HTTP_SERVER_PATH = "127.0.0.1";
        // The port comes from the running server, and it is set before the HTTP service is
        // initialised.
        g.HTTP_SERVER_PORT = server.port();
        g.error_code = core::makeService<core::error_code_cn>();
        g.coreStation = core::makeService<core::StationMsg>();
        // The station must register before the "later" listener below, which relies on being
        // called after it.
        g.coreStation->init();
        g.https = core::makeService<core::QYHttp>();
        g.https->init();
        // heard collects message names in order of arrival, so the table test checks both which
        // messages come and their sequence.
        for (const core::MsgName& name :
             {core::MsgName(core::CoreMesgType::httpOperatingFailed),
              core::MsgName(core::CoreMesgType::showFloatMsg), core::MsgName(core::CoreMesgType::hideWaiting),
              core::MsgName(30088)})
            g.message->addMessage(&heard, name, "keep",
                                  [this, name](const Json&) { heard.push_back(name.text()); });
        // A later listener of the same reply, as the game's station is.
        g.message->addMessage(&tipsSeenByLater, core::CoreMesgType::httpData, "later",
                              [this](const Json&) { tipsSeenByLater = tips().size(); });
    }
    // The core services go before the HTTP client they use.
    void TearDown() override {
        core::resetGlobals();
        engine::HttpClient::reset();
        CoreFixture::TearDown();
    }

    // Sends one request that the server answers with this body, and waits for its ending.
    void answerWith(const std::string& body) {
        // The body is captured by value because the server calls this lambda after this statement
        // has ended.
        server.reply([body](int, const httplib::Request&, httplib::Response& res) {
            res.set_content(body, "application/json");
        });
        core::G().https->pushData({{"function_id", 30000}}, "/quillory/s/Quillory");
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(4);
        // The request is over when nothing is being sent and the queue is empty. poll() hands the
        // reply over on this thread, so messages and tips exist by the time the loop ends.
        while ((core::G().https->sending() || !core::G().https->msglist().empty()) &&
               std::chrono::steady_clock::now() < until) {
            engine::HttpClient::instance().poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_FALSE(core::G().https->sending());
    }
    // Looks only at direct children of the current scene, so a tip placed deeper would not be
    // counted.
    [[nodiscard]] std::vector<core::QYFloatTip*> tips() const {
        std::vector<core::QYFloatTip*> out;
        for (auto* child : scene->getChildren())
            if (auto* tip = dynamic_cast<core::QYFloatTip*>(child))
                out.push_back(tip);
        return out;
    }
    // Texts come in the order of the scene's children, which lets a test compare them as one list.
    [[nodiscard]] std::vector<std::string> tipTexts() const {
        std::vector<std::string> out;
        for (auto* tip : tips())
            out.push_back(tip->getInfoLabel()->getString());
        return out;
    }

    ScriptServer server;
    // Points at the scene that tips() searches; it must be set again whenever a test runs a new
    // scene.
    engine::Scene* scene = nullptr;
    std::vector<std::string> heard;
    std::size_t tipsSeenByLater = 0;
};

TEST_F(Station, ReplyResultsBecomeFloatTips) {
    // messages is the exact expected sequence in heard, and tip is the one text expected on
    // screen.
    struct Case {
        std::string body;
        std::vector<std::string> messages;
        std::string tip;  // empty: none
    };
    // Known codes show their own text, while an unlisted one such as 1017 shows the code and
    // function id. A missing result and a null one read the same, and a text result is shown as it
    // is. Function 30088 is relayed when its result is 0, and its failure gives neither message
    // nor tip. The station goes by the id in the body, since the request sent is 30000 in every
    // row.
    const std::vector<Case> cases = {
        {R"({"function_id":30001,"result":0,"data":""})", {}, ""},
        {R"({"function_id":30000,"result":1005})",
         {"httpOperatingFailed", "coreshowFloatMsg"},
         "您还没有登录，请先登录"},
        {R"({"function_id":30000,"result":1004})", {"httpOperatingFailed", "coreshowFloatMsg"}, "重复请求"},
        {R"({"function_id":30004,"result":1017})",
         {"httpOperatingFailed", "coreshowFloatMsg"},
         "错误代码：1017 | FID:30004"},
        {R"({"function_id":30001})",
         {"httpOperatingFailed", "coreshowFloatMsg"},
         "异常：[result is nil] | FBI CODE:30001"},
        {R"({"function_id":30001,"result":null})",
         {"httpOperatingFailed", "coreshowFloatMsg"},
         "异常：[result is nil] | FBI CODE:30001"},
        {R"({"result":1000})", {"httpOperatingFailed", "coreshowFloatMsg"}, "服务器未知异常"},
        {R"({"function_id":30000,"result":"busy"})",
         {"httpOperatingFailed", "coreshowFloatMsg"},
         "错误代码：busy | FID:30000"},
        {R"({"function_id":30088,"result":1000})", {}, ""},
        {R"({"function_id":30088,"result":0,"epoch":1700000000})", {"30088"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // A fresh scene per row keeps tips of earlier rows out of the count, and the fixture's
        // pointer has to follow it.
        runScene();
        scene = engine::Director::instance().getRunningScene();
        heard.clear();
        answerWith(c.body);
        EXPECT_EQ(heard, c.messages);
        EXPECT_EQ(tipTexts(), c.tip.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip});
        // Overwritten by each httpData message, so it needs no reset between rows.
        EXPECT_EQ(tipsSeenByLater, c.tip.empty() ? 0u : 1u);  // on screen before later listeners run
    }
}

// Both replies land on the same scene, so an equal text neither replaces nor suppresses the
// earlier tip.
TEST_F(Station, TwoFailedRepliesGiveTwoTips) {
    answerWith(R"({"function_id":30000,"result":1002})");
    answerWith(R"({"function_id":30000,"result":1002})");
    EXPECT_EQ(tipTexts(), (std::vector<std::string>(2, "账号名或密码不正确!")));
}

// Sends the message directly, without the server, with data missing, null and a number. Each gives
// one tip, but none counts as a failed operation.
TEST_F(Station, AnHttpDataMessageWithoutAReplyShowsDataIsError) {
    for (const Json& payload : {Json::object(), Json{{"data", nullptr}}, Json{{"data", 5}}}) {
        core::G().message->sendMessage(core::MessageManager::msg(core::CoreMesgType::httpData, payload));
    }
    EXPECT_EQ(tipTexts(), (std::vector<std::string>(3, "data is error")));
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "httpOperatingFailed"), 0);
}

TEST_F(Station, OpensTheWaitingOverlayAndClosesItWhenFilesAreChecked) {
    core::G().message->sendMessage(core::MessageManager::msg(core::CoreMesgType::showWaiting));
    int overlays = 0;
    // Adds 1 for each child that is a WaitingDialog, so a doubled overlay would show as 2.
    for (auto* child : scene->getChildren())
        overlays += dynamic_cast<core::WaitingDialog*>(child) != nullptr;
    EXPECT_EQ(overlays, 1);
    for (const char* name : {core::CoreMesgType::checkFileOk, core::CoreMesgType::checkFileError})
        core::G().message->sendMessage(core::MessageManager::msg(name));
    // One hide for the successful check and one for the failed check: the overlay must not stay
    // open after either.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), core::CoreMesgType::hideWaiting), 2);
}

// The HTTP service still works after the dispose, so the reply does arrive; the silence comes from
// the station no longer reacting.
TEST_F(Station, DisposeSilencesIt) {
    core::G().coreStation->dispose();
    answerWith(R"({"function_id":30000,"result":1005})");
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(tips().empty());
}

}  // namespace
