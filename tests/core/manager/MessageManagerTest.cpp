// The bus's delivery rules: order, re-entrancy, identity and the two kinds of name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/manager/MessageManager.h"

namespace core {
namespace {

using engine::Json;

// Fixture whose listeners write their ids into heard, so a test reads the order of delivery as a
// list of strings.
struct Bus : ::testing::Test {
    MessageManager bus;
    std::vector<std::string> heard;
    // Only the addresses matter, as the bus takes a target as a const void*; the values are never
    // read.
    int a = 0, b = 0, c = 0;  // three targets

    // The id serves both as the function's identity on the bus and as the text recorded. It is
    // recorded before extra runs, so whatever extra sends or records comes after it in heard.
    void listen(const void* target, const MsgName& name, const std::string& id,
                std::function<void(const Json&)> extra = {}) {
        bus.addMessage(target, name, id, [this, id, extra](const Json& m) {
            heard.push_back(id);
            if (extra)
                extra(m);
        });
    }
    void send(const MsgName& name) { bus.sendMessage(MessageManager::msg(name)); }
};

TEST_F(Bus, DeliversInRegistrationOrderAndDropsDuplicates) {
    listen(&b, "m", "b1");
    listen(&a, "m", "a1");
    // A record is identified by name, target and id together. The repeat neither adds a call nor
    // moves b1 from its first place.
    listen(&b, "m", "b1");  // same pair again: nothing changes
    listen(&b, "m", "b2");  // same target, another function: a second record
    send("m");
    EXPECT_EQ(heard, (std::vector<std::string>{"b1", "a1", "b2"}));
    EXPECT_EQ(bus.listenerCount("m"), 3u);
    EXPECT_TRUE(bus.hasMessage(&b, "m", "b2"));
    EXPECT_FALSE(bus.hasMessage(&b, "never", "b2"));
    EXPECT_FALSE(bus.hasMessage(&c, "m", "b1"));
}

TEST_F(Bus, TextAndNumberNamesAreApart) {
    listen(&a, 30088, "number");
    listen(&b, "30088", "text");
    send(30088);
    EXPECT_EQ(heard, (std::vector<std::string>{"number"}));
    // Built by hand without msg(): the JSON type of the "msg" field decides which kind of name is
    // meant.
    bus.sendMessage(Json{{"msg", "30088"}});
    EXPECT_EQ(heard, (std::vector<std::string>{"number", "text"}));
    bus.sendMessage(Json::parse(R"({"msg": 30088.0})"));  // a whole number read back as a float
    // The last entry was "text" before this send, so "number" at the end proves a new delivery to
    // the numeric listener.
    EXPECT_EQ(heard.back(), "number");
}

TEST_F(Bus, PayloadReachesEveryListenerWhole) {
    std::vector<Json> got;
    // Both listeners use the id "f"; different targets keep them from counting as duplicates.
    bus.addMessage(&a, "httpData", "f", [&](const Json& m) { got.push_back(m); });
    bus.addMessage(&b, "httpData", "f", [&](const Json& m) { got.push_back(m); });
    bus.sendMessage(MessageManager::msg("httpData", {{"data", {{"result", 0}}}}));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(got[0]["data"]["result"], 0);
    // The name travels within the message beside the payload, so a handler can read which message
    // it got.
    EXPECT_EQ(got[0]["msg"], "httpData");
}

// Each row changes the listeners from inside A's handler while "m" is being delivered to A, B, C.
struct ReentrancyCase {
    // firstSend is what is heard while the change happens, secondSend what is heard once it has
    // settled.
    const char* what;
    std::function<void(Bus&)> insideA;
    std::vector<std::string> firstSend;
    std::vector<std::string> secondSend;
};

TEST_F(Bus, ChangesDuringDelivery) {
    // The removals differ. Taking B out by target stops it within the running delivery, so the
    // first send gives A, C. Dropping the name or everything lets that delivery finish with A, B,
    // C and empties only the next. An added listener also waits for the next send. D uses the
    // address of heard as a fourth target.
    const std::vector<ReentrancyCase> cases = {
        {"A removes itself", [](Bus& t) { t.bus.removeMessageByTarget(&t.a); }, {"A", "B", "C"}, {"B", "C"}},
        {"A removes B",
         [](Bus& t) { t.bus.removeMessageFromTargetByName(&t.b, "m"); },
         {"A", "C"},
         {"A", "C"}},
        {"A adds D", [](Bus& t) { t.listen(&t.heard, "m", "D"); }, {"A", "B", "C"}, {"A", "B", "C", "D"}},
        {"A drops the name", [](Bus& t) { t.bus.removeMessageByName("m"); }, {"A", "B", "C"}, {}},
        {"A drops all", [](Bus& t) { t.bus.removeAllMessage(); }, {"A", "B", "C"}, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // The bus is shared by all rows, and the previous row's A refers to locals that are gone
        // by now, so it must be removed before anything is sent.
        bus.removeAllMessage();
        heard.clear();
        // Limits the change to the first send; A may still be registered in the second, which
        // should show only the aftermath.
        bool once = true;
        listen(&a, "m", "A", [&](const Json&) {
            if (std::exchange(once, false))
                row.insideA(*this);
        });
        listen(&b, "m", "B");
        listen(&c, "m", "C");
        send("m");
        EXPECT_EQ(heard, row.firstSend);
        heard.clear();
        send("m");
        EXPECT_EQ(heard, row.secondSend);
    }
}

TEST_F(Bus, NestedSendCompletesBeforeTheHandlerGoesOn) {
    listen(&a, "outer", "A-start", [this](const Json&) {
        // Sending is synchronous: B runs inside this call, before A-end is recorded, and C waits
        // until A has returned.
        send("inner");
        heard.push_back("A-end");
    });
    listen(&b, "inner", "B");
    listen(&c, "outer", "C");
    send("outer");
    EXPECT_EQ(heard, (std::vector<std::string>{"A-start", "B", "A-end", "C"}));
}

TEST_F(Bus, RemovalByTargetTakesEveryRecordAndKeepsOrder) {
    listen(&a, "m", "a1");
    listen(&b, "m", "b1");
    listen(&a, "m", "a2");
    listen(&c, "m", "c1");
    listen(&a, "n", "a3");
    // Takes a1 and a2 under "m" and a3 under "n" in one call; b1 and c1 keep their relative order
    // though records around them go.
    bus.removeMessageByTarget(&a);
    send("m");
    send("n");
    EXPECT_EQ(heard, (std::vector<std::string>{"b1", "c1"}));
    EXPECT_EQ(bus.listenerCount("n"), 0u);
}

TEST_F(Bus, DestroyedTargetIsNeverCalledAndOthersStillHear) {
    auto life = std::make_shared<int>(0);
    // The last argument ties the record to the target's lifetime. The test holds the token's
    // shared_ptr, and resetting it must end the record, though the address &a itself stays valid.
    bus.addMessage(
        &a, "m", "gone", [this](const Json&) { heard.push_back("gone"); }, life);
    listen(&b, "m", "B");
    life.reset();
    send("m");
    EXPECT_EQ(heard, (std::vector<std::string>{"B"}));
    EXPECT_FALSE(bus.hasMessage(&a, "m", "gone"));
}

TEST_F(Bus, NewObjectAtADeadTargetsAddressIsListed) {
    // A node destroyed without leaving the scene keeps its record until the next send; a new
    // node at the same address registering the same handler must not be taken for it.
    auto oldLife = std::make_shared<int>(0);
    bus.addMessage(
        &a, "m", "f", [this](const Json&) { heard.push_back("old"); }, oldLife);
    oldLife.reset();
    // The dead record already counts as absent here, before any send has had a chance to clear it
    // out.
    EXPECT_FALSE(bus.hasMessage(&a, "m", "f"));
    EXPECT_EQ(bus.listenerCount("m"), 0u);
    auto newLife = std::make_shared<int>(0);
    // Same name, target and id as the dead record. Were duplicates judged by those alone, this
    // registration would be dropped and the send below would reach nobody.
    bus.addMessage(
        &a, "m", "f", [this](const Json&) { heard.push_back("new"); }, newLife);
    EXPECT_TRUE(bus.hasMessage(&a, "m", "f"));
    send("m");
    EXPECT_EQ(heard, (std::vector<std::string>{"new"}));
}

TEST_F(Bus, BadInputIsRefused) {
    bus.addMessage(nullptr, "m", "f", [](const Json&) {});
    // nullptr becomes an empty std::function, and calling one throws, so it must be turned away at
    // registration rather than at delivery.
    bus.addMessage(&a, "m", "f", nullptr);
    EXPECT_EQ(bus.listenerCount("m"), 0u);
    bus.sendMessage(Json{{"nomsg", 1}});  // no name: logged and dropped
    // Not even an object, so there is no field to look up. These last sends have no assertion of
    // their own: an exception escaping from one would fail the test.
    bus.sendMessage(Json::array());
    send("nobody");  // no listeners
}

}  // namespace
}  // namespace core
