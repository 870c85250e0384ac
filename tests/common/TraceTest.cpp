/*
 * Checks what KSTrace writes, where each line goes and what is kept out of it. The tracer is
 * called through static functions and keeps its state between tests, so the fixture resets it on
 * both sides of a test and catches the console lines in a list. Log and console are then compared,
 * with a manual clock supplying the times.
 */
#include "common/utils/KSTrace.h"
#include "platform/time/ManualClock.h"

#include <gmock/gmock.h>

#include <ctime>

namespace kestrova {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

// The virtual destructor makes the type polymorphic, without which the class of a Speaker could
// not be found through a pointer to Base.
struct Base {
    virtual ~Base() = default;
};
struct Speaker : Base {};

class Trace : public testing::Test {
protected:
    Trace() {
        KSTrace::reset();
        KSTrace::setConsole([this](const std::string& line) { console.push_back(line); });
        KSTrace::registerDebugGroup("flow", KSTrace::LOG_AND_TRACE_LEVEL);
    }
    ~Trace() override {
        KSTrace::reset();
        // The console callback holds `this`, so it has to go before the fixture does.
        KSTrace::setConsole(nullptr);
    }

    static std::vector<std::string> log() { return Str::split(KSTrace::getLog(), '\n'); }

    ManualClock clock;
    std::vector<std::string> console;
};

TEST_F(Trace, ALineNamesTheUserTheLocalTimeAndTheCallersOwnClass) {
    // Year 127 counts from 1900 and the month left out is January. mktime reads the fields as
    // local time, so the expected 09:05:03 holds in whatever time zone the test runs.
    std::tm morning{.tm_sec = 3, .tm_min = 5, .tm_hour = 9, .tm_mday = 15, .tm_year = 127, .tm_isdst = -1};
    clock.startDate = std::mktime(&morning) * 1000 + 7;
    KSTrace::registerUser("Ann Lee", true);
    const Speaker speaker;
    // The pointer's static type is Base, but the line must say Speaker. The line break in the last
    // value becomes a space, which keeps one trace on one line.
    KSTrace::trace(static_cast<const Base*>(&speaker), "flow", "a", 5, 0.5, true, "no\nsecond line");
    EXPECT_EQ(KSTrace::getLog(), "(Ann Lee) 09:05:03:007 - Speaker :: a,5,0.5,true,no second line");
}

TEST_F(Trace, TheLevelAndTheUserDecideWhereALineGoes) {
    KSTrace::registerDebugGroup("log", KSTrace::LOG_ONLY_LEVEL);
    KSTrace::registerDebugGroup("console", KSTrace::TRACE_ONLY_LEVEL);
    for (const char* group : {"unregistered", "log", "console", "flow"})
        KSTrace::trace("Test", group, group);
    // With false, the user's lines leave the console but still reach the log, as "quiet" shows.
    KSTrace::registerUser("", false);
    KSTrace::trace("Test", "flow", "quiet");

    EXPECT_THAT(log(), ElementsAre(EndsWith("log"), EndsWith("flow"), EndsWith("quiet")));
    EXPECT_THAT(console, ElementsAre(EndsWith("console"), EndsWith("flow")));
}

TEST_F(Trace, APrintedLineTellsTheTimeSinceTheStartAndStaysOutOfTheLog) {
    KSTrace::hideSecret("hush");
    clock.advance(1250.5ms);
    const Speaker speaker;
    KSTrace::print(&speaker, "hush", 5);
    EXPECT_THAT(console, ElementsAre("1250 - Speaker :: ***,5"));
    EXPECT_EQ(KSTrace::getLog(), "");
}

TEST(Cls, NamesAClassOrItsBase) {
    EXPECT_EQ(getClassName(Speaker{}), "Speaker");
    EXPECT_EQ(getClassName(Speaker{}, true), "Base");
    EXPECT_EQ(getClassName(Base{}, true), "");
}

TEST_F(Trace, AFullLogKeepsTheStartOfTheRunAndItsEnd) {
    // Of 602 lines, 1 to 100 and 301 to 602 remain, which makes 100 + 302 = 402; the 200 between
    // them are dropped.
    for (int line = 1; line <= 602; ++line)
        KSTrace::trace("Test", "flow", line);
    const std::vector<std::string> lines = log();
    ASSERT_EQ(lines.size(), 402U);
    EXPECT_THAT(lines[99], EndsWith(" 100"));
    EXPECT_THAT(lines[100], EndsWith(" 301"));
}

TEST_F(Trace, SecretsAreBlankedOut) {
    // The empty secret must blank nothing. The second is the start of the third: were it replaced
    // first, "+et/" would be left readable. The URL-encoded form has to vanish as well.
    for (const char* secret : {"", "s3cr", "s3cr+et/"})
        KSTrace::hideSecret(secret);
    KSTrace::trace("Test", "flow", "a=s3cr+et/", "b=s3cr%2Bet%2F&c=s3cr");
    EXPECT_THAT(console, ElementsAre(EndsWith(":: a=***,b=***&c=***")));
}

} // namespace
} // namespace kestrova
