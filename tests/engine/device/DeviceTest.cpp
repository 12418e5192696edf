/*
 * Exercises the device services against a scratch folder. Headless mode stands in for the outside
 * world: alerts are answered from a queue or by a later call, URLs are only recorded, and device
 * ids and random numbers follow from a seed. The fixture installs a process-wide FileUtils whose
 * writable folder can be switched in the middle of a test, which is what ties a device id to a
 * folder. It also gathers log lines, because the reason for a refusal is visible only there.
 */
#include "engine/device/Device.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/filesystem/FileUtils.h"

namespace fs = std::filesystem;
using engine::Device;
using engine::FileUtils;

namespace {

// A fresh writable folder per test, removed afterwards; the log is captured.
class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name keep parallel runs apart; the folder is cleared first in case
        // an earlier run with the same id left one behind.
        root_ = fs::temp_directory_path() / ("h2-device-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        useFolder("a");
        // The sink holds a pointer to the fixture, so TearDown has to put the old one back before
        // the fixture is destroyed.
        previousSink_ = engine::setLogSink(
            [this](engine::LogLevel, std::string_view line) { logLines_.emplace_back(line); });
    }
    void TearDown() override {
        engine::setLogSink(previousSink_);
        // The installed FileUtils points into root_, so it is dropped before the folder is
        // deleted.
        FileUtils::reset();
        fs::remove_all(root_);
    }
    // Replaces the process-wide FileUtils. A Device made before the switch sees the new folder as
    // well.
    void useFolder(const std::string& name) {
        auto files = std::make_unique<FileUtils>();
        files->setWritablePath((root_ / name).string());
        FileUtils::install(std::move(files));
    }
    // Searches the lines gathered since SetUp; they are not cleared within a test, so a match may
    // stem from an earlier step.
    bool logged(const std::string& part) const {
        for (const auto& l : logLines_)
            if (l.find(part) != std::string::npos)
                return true;
        return false;
    }

    fs::path root_;
    std::vector<std::string> logLines_;
    engine::LogSink previousSink_;
};

TEST_F(DeviceTest, PlatformNameIsLinuxAndCanBeOverridden) {
    Device dev;
    EXPECT_EQ(dev.platformName(), "linux");
    EXPECT_TRUE(dev.isDesktop());
    dev.setPlatformName("android");
    EXPECT_EQ(dev.platformName(), "android");
    EXPECT_FALSE(dev.isDesktop());
    // An empty name leaves the last override in place instead of bringing back the real platform.
    dev.setPlatformName("");  // ignored
    EXPECT_EQ(dev.platformName(), "android");
    for (const char* name : {"windows", "mac", "linux"})
        EXPECT_TRUE(Device::isDesktopPlatform(name));
    for (const char* name : {"android", "ios", ""})
        EXPECT_FALSE(Device::isDesktopPlatform(name));
}

TEST_F(DeviceTest, DeviceIdIsStablePerWritableFolder) {
    // Each Device() is a new object, so an equal id further down can only come from the file.
    std::string first = Device().deviceId();
    EXPECT_EQ(first.size(), 36u);
    EXPECT_TRUE(fs::exists(root_ / "a" / "device.id"));
    EXPECT_EQ(Device().deviceId(), first);  // a second start reads it back

    useFolder("b");
    Device other;
    std::string second = other.deviceId();
    EXPECT_NE(second, first);
    EXPECT_EQ(other.deviceId(), second);

    // The same instance follows a change of folder.
    useFolder("a");
    EXPECT_EQ(other.deviceId(), first);
}

TEST_F(DeviceTest, HeadlessIdsRepeatPerSeedAndFolder) {
    // A new Device for each call keeps an id remembered by an object from making the comparisons
    // pass.
    auto headlessId = [](std::uint32_t seed) {
        Device dev;
        dev.setHeadless(true);
        dev.setHeadlessSeed(seed);
        return dev.deviceId();
    };
    std::string first = headlessId(1);
    // With the file gone the id must be made afresh, which shows that it follows from the seed and
    // not from what was stored.
    fs::remove(root_ / "a" / "device.id");
    EXPECT_EQ(headlessId(1), first);  // made again, the same
    fs::remove(root_ / "a" / "device.id");
    EXPECT_NE(headlessId(2), first);
    // The seed is 1 again, so the different id comes from the folder alone.
    useFolder("b");
    EXPECT_NE(headlessId(1), first);
}

TEST_F(DeviceTest, CorruptIdFileIsReplaced) {
    fs::create_directories(root_ / "a");
    std::ofstream(root_ / "a" / "device.id") << "\x01\x02 not an id \n";
    std::string id = Device().deviceId();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_TRUE(logged("making a new device id"));
    // The replacement was written back: a new object reads the same id.
    EXPECT_EQ(Device().deviceId(), id);
}

TEST_F(DeviceTest, ScriptedAnswerGoesToTheCallbackOneBased) {
    Device dev;
    dev.setHeadless(true);
    // Queued before the alert is shown. The answer is taken inside showAlert, so the callback has
    // already run when that call returns.
    dev.scriptAlertAnswer(1);
    int got = 0;
    dev.showAlert("温馨提示", "您是否确定退出应用？", {"YES", "NO"}, [&](int b) { got = b; });
    EXPECT_EQ(got, 1);
    ASSERT_EQ(dev.shownAlerts().size(), 1u);
    EXPECT_EQ(dev.shownAlerts()[0].title, "温馨提示");
    EXPECT_EQ(dev.shownAlerts()[0].buttons, (std::vector<std::string>{"YES", "NO"}));
    EXPECT_EQ(dev.shownAlerts()[0].answer, 1);
    EXPECT_FALSE(dev.hasPendingAlert());
}

TEST_F(DeviceTest, UnscriptedAlertWaitsAndIsAnsweredLater) {
    Device dev;
    dev.setHeadless(true);
    std::vector<int> got;
    // Adding 10 or 20 marks which alert was answered: button 2 of the first gives 12, button 1 of
    // the second gives 21.
    dev.showAlert("a", "first", {"YES", "NO"}, [&](int b) { got.push_back(10 + b); });
    dev.showAlert("b", "second", {"OK"}, [&](int b) { got.push_back(20 + b); });
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(dev.shownAlerts()[0].pending());

    EXPECT_FALSE(dev.answerPendingAlert(3));  // no such button: still waits
    EXPECT_TRUE(dev.answerPendingAlert(2));   // the oldest first
    EXPECT_TRUE(dev.answerPendingAlert(1));
    EXPECT_FALSE(dev.answerPendingAlert(1));  // none left
    EXPECT_EQ(got, (std::vector<int>{12, 21}));
}

TEST_F(DeviceTest, BadScriptedAnswerIsDroppedAndThrowingCallbackIsContained) {
    Device dev;
    dev.setHeadless(true);
    // There are two buttons, so 5 is dropped with a log line and the same alert goes on to the
    // next queued answer, 2.
    dev.scriptAlertAnswer(5);
    dev.scriptAlertAnswer(2);
    int got = 0;
    dev.showAlert("t", "m", {"YES", "NO"}, [&](int b) { got = b; });
    EXPECT_EQ(got, 2);
    EXPECT_TRUE(logged("names no button"));

    std::string reported;
    auto old = engine::setErrorHandler([&](const std::string& m, const std::string&) { reported = m; });
    dev.scriptAlertAnswer(1);
    // The exception goes to the error handler and does not leave showAlert, so the lines after it
    // still run and restore the old handler.
    dev.showAlert("t", "m", {"OK"}, [](int) { throw std::runtime_error("boom"); });
    engine::setErrorHandler(old);
    EXPECT_EQ(reported, "boom");
}

TEST_F(DeviceTest, UrlsAreRecordedHeadlessAndOthersRefused) {
    Device dev;
    dev.setHeadless(true);
    EXPECT_TRUE(dev.openURL("http://127.0.0.1:8080/quillory/Jump?gameid=0&platform_key=0&os_type=linux"));
    // The scheme is matched without regard to case.
    EXPECT_TRUE(dev.openURL("HTTPS://example.invalid/"));
    // Refused are other schemes, text that a program could read as an option, a URL without a
    // host, and spaces or line breaks inside the URL.
    for (const char* bad :
         {"file:///etc/passwd", "javascript:alert(1)", "-h", "http://", "", "http://a b", "http://a\nb"}) {
        EXPECT_FALSE(dev.openURL(bad)) << bad;
    }
    // Refused URLs are not recorded, so only the two accepted ones count.
    EXPECT_EQ(dev.openedURLs().size(), 2u);
    EXPECT_TRUE(logged("refused to open a URL that is not http or https: file:///etc/passwd"));
}

TEST_F(DeviceTest, WindowModeStartsTheBrowserProgramWithoutAShell) {
    Device dev;
    dev.setBrowserCommand("true");  // a program that accepts any argument and does nothing
    // To a shell the semicolon would start a second command and ${IFS} would expand to white
    // space. Such characters do not make openURL refuse an http URL.
    EXPECT_TRUE(dev.openURL("http://127.0.0.1/;touch${IFS}x"));
    EXPECT_EQ(dev.openedURLs().size(), 1u);
    dev.setBrowserCommand("no-such-browser-h2");
    EXPECT_FALSE(dev.openURL("http://127.0.0.1/"));
    EXPECT_TRUE(logged("cannot start no-such-browser-h2"));
}

TEST_F(DeviceTest, LocalDateRecordAndOverride) {
    Device dev;
    engine::LocalDate now = dev.localDate();
    EXPECT_GE(now.year, 2000);
    EXPECT_TRUE(now.month >= 1 && now.month <= 12);

    // 17 May 2020 was a Sunday, which counts as weekday 1, and day 31 + 29 + 31 + 30 + 17 = 138 of
    // a leap year.
    engine::LocalDate fixed{2020, 5, 17, 8, 30, 5, 1, 138, false};
    dev.setFixedDate(fixed);
    EXPECT_EQ(dev.localDate(), fixed);
    EXPECT_EQ(
        dev.localDate().toJson().dump(),
        R"({"year":2020,"month":5,"day":17,"hour":8,"min":30,"sec":5,"wday":1,"yday":138,"isdst":false})");
    // An empty optional ends the override and brings back the real clock.
    dev.setFixedDate(std::nullopt);
    EXPECT_NE(dev.localDate(), fixed);

    // std::tm counts years from 1900 and months, weekdays and days of the year from 0, while
    // LocalDate starts the last three at 1. So 124 becomes 2024, month 1 becomes 2, weekday 4
    // becomes 5 and day 59 becomes 60.
    std::tm tm{};
    tm.tm_year = 124;  // 2024-02-29, a Thursday, day 60 of the year
    tm.tm_mon = 1;
    tm.tm_mday = 29;
    tm.tm_wday = 4;
    tm.tm_yday = 59;
    auto d = engine::LocalDate::fromTm(tm);
    EXPECT_EQ(d.year, 2024);
    EXPECT_EQ(d.month, 2);
    EXPECT_EQ(d.wday, 5);
    EXPECT_EQ(d.yday, 60);
}

TEST(RandomTest, SeededSequencesRepeatAndStayInRange) {
    engine::Random a(7), b(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // Both generators must make the same calls in the same order; a draw skipped on one side
        // would put the sequences out of step.
        int x = a.next(1, 15);
        EXPECT_EQ(x, b.next(1, 15));
        ASSERT_GE(x, 1);
        ASSERT_LE(x, 15);
        seen.insert(x);
        double f = a.next01();
        EXPECT_EQ(f, b.next01());
        ASSERT_GE(f, 0.0);
        ASSERT_LT(f, 1.0);
    }
    // With 2000 draws over 15 values a gap by chance is next to impossible, and the fixed seed
    // makes each run the same.
    EXPECT_EQ(seen.size(), 15u);  // every value comes up
    EXPECT_EQ(a.next(3, 3), 3);
    // Bounds given in the wrong order are accepted and mean the same range.
    int swapped = a.next(10, 1);
    EXPECT_TRUE(swapped >= 1 && swapped <= 10);
    // The span of this range does not fit in an int, so max - min computed in int would overflow.
    // The value itself does not matter.
    int wide = a.next(INT_MIN, INT_MAX);
    (void)wide;

    a.setSeed(99);
    b.setSeed(99);
    EXPECT_EQ(a.next(1, 1000000), b.next(1, 1000000));
}

TEST_F(DeviceTest, HeadlessSeedingIsRepeatable) {
    Device dev;
    dev.setHeadless(true);
    dev.setHeadlessSeed(3);
    dev.seedRandom();
    int first = dev.random().next(1, 1000000);
    // Seeding again without changing the seed starts the same sequence over.
    dev.seedRandom();
    EXPECT_EQ(dev.random().next(1, 1000000), first);
}

}  // namespace
