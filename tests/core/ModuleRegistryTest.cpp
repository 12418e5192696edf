// The module loader's registry: one value per load, unloading rebuilds, unknown and looping
// names give nothing.
#include <gtest/gtest.h>

#include "core/ModuleRegistry.h"
#include "engine/base/Log.h"

namespace {

TEST(ModuleRegistry, LoadsOnceAndRebuildsAfterUnload) {
    core::ModuleRegistry modules;
    int made = 0;
    modules.registerModule("a", [&] { return std::any(++made); });
    ASSERT_NE(modules.require("a"), nullptr);
    // The factory returns ++made, so a value of 1 with made still at 1 shows that the second
    // require gave back the kept value and did not run the factory again.
    EXPECT_EQ(std::any_cast<int>(*modules.require("a")), 1);
    EXPECT_EQ(made, 1);
    modules.unload("a");
    EXPECT_FALSE(modules.isLoaded("a"));
    // Unloading drops the value but keeps the factory, so the next require runs it a second time
    // and yields 2.
    EXPECT_EQ(std::any_cast<int>(*modules.require("a")), 2);
}

TEST(ModuleRegistry, UnknownLoopingAndThrowingModulesGiveNothing) {
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    core::ModuleRegistry modules;
    EXPECT_EQ(modules.require("missing"), nullptr);

    // A non-null marker that is never dereferenced. It tells "the inner require returned null"
    // apart from "the factory never ran", which a null start value would hide.
    std::any* inner = reinterpret_cast<std::any*>(1);
    modules.registerModule("loop", [&] {
        inner = modules.require("loop");
        return std::any(0);
    });
    EXPECT_NE(modules.require("loop"), nullptr);
    EXPECT_EQ(inner, nullptr);

    modules.registerModule("bad", []() -> std::any { throw std::runtime_error("broken module"); });
    EXPECT_THROW(modules.require("bad"), std::runtime_error);
    // The exception reaches the caller and leaves no half-loaded entry, so the name can be
    // registered and required again below.
    EXPECT_FALSE(modules.isLoaded("bad"));
    modules.registerModule("bad", [] { return std::any(3); });  // fixed: loads now, no stale loop mark
    EXPECT_NE(modules.require("bad"), nullptr);
    engine::setLogSink({});
}

}  // namespace
