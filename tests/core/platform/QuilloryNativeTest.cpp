// The Android class calls as the native side expects them: class paths, methods, arguments
// and signatures.
#include <gtest/gtest.h>

#include "../StartupFixture.h"
#include "core/platform/QuilloryNative.h"

namespace {

using Native = StartupFixture;

// Makes four calls through the fake bridge, then reads them back by index in the order they were
// made.
TEST_F(Native, CallsCarryTheirClassPathsAndArguments) {
    core::QuilloryNative::userSingIn("7", "000016");
    core::QuilloryNative::userSingOut();
    core::QuilloryNative::showToast("你好");
    std::string finishedAt;
    int clicks = 0;
    core::QuilloryNative::playVideo(
        "/v/1.mp4", "2", [&] { ++clicks; }, [&](const std::string& p) { finishedAt = p; });

    const auto& calls = bridgeFake->calls();
    ASSERT_EQ(calls.size(), 4u);
    // Class paths are compared as plain text, and the expected spelling differs by call: slashes
    // here, dots for the toast and the video.
    EXPECT_EQ(calls[0].classPath, "com/quillory/QuilloryAgent");
    EXPECT_EQ(calls[0].methodName, "userSingIn");
    EXPECT_EQ(calls[0].signature, "(Ljava/lang/String;Ljava/lang/String;)V");
    EXPECT_EQ(std::get<std::string>(calls[0].args[1]), "000016");
    EXPECT_EQ(calls[1].classPath, "com/quillory/QuilloryAgent");
    EXPECT_TRUE(calls[1].args.empty());
    // A call without arguments is recorded with an empty signature, not "()V".
    EXPECT_EQ(calls[1].signature, "");
    EXPECT_EQ(calls[2].classPath, "com.quillory.QuilloryTools");
    EXPECT_EQ(std::get<std::string>(calls[2].args[0]), "你好");
    EXPECT_EQ(calls[3].classPath, "com.quillory.video.PlayVideo");
    // The six are the path, "0", the caller's "2", "0", and the two callbacks at positions 4 and
    // 5.
    ASSERT_EQ(calls[3].args.size(), 6u);
    EXPECT_EQ(std::get<std::string>(calls[3].args[0]), "/v/1.mp4");
    EXPECT_EQ(std::get<std::string>(calls[3].args[1]), "0");
    EXPECT_EQ(std::get<std::string>(calls[3].args[2]), "2");
    EXPECT_EQ(std::get<std::string>(calls[3].args[3]), "0");
    // The first number picks the recorded call, the second the argument holding the callback. Both
    // callbacks refer to locals of this test, so they must be invoked before it ends.
    EXPECT_TRUE(bridgeFake->invokeCallback(3, 4));
    EXPECT_TRUE(bridgeFake->invokeCallback(3, 5, "12.5"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(finishedAt, "12.5");
}

}  // namespace
