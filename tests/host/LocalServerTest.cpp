// The demo host's local game server through the real client: it refuses what the game server
// refuses.
#include <gtest/gtest.h>

#include "../core/net/BodyLimitFixture.h"
#include "tools/demohost/LocalServer.h"

namespace {

class LocalServerTest : public BodyLimitFixture {
protected:
    demohost::LocalServer server;  // outlives the client, whose kept connections would hold it
};

TEST_F(LocalServerTest, ABodyOverTheLimitIsRefusedAndNothingIsStored) {
    ASSERT_GT(server.port(), 0);
    expectABodyOverTheLimitRefused(server.port(), [&] { return server.stored("77", "2"); });
}

TEST_F(LocalServerTest, ASaveThatIsNotTextIsRefusedAndLaterSavesGoIn) {
    ASSERT_GT(server.port(), 0);
    expectAnUnstorableSaveRefused(server.port(),
                                  [&](const char* userid) { return server.stored(userid, "2"); });
}

}  // namespace
