/*
 * Drives the counting scene with named events and checks which events its counters and random
 * draws answer with. Each test sends an id through the "sender" probe and gets back, in order, the
 * ids that "ear" wrote to the shared call log. Most expectations compare whole lists, so a surplus
 * or misplaced event fails as surely as a missing one.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/support/Random.h"
#include "pretend/components/logic/PtdCounter.h"
#include "tests/pretend/ScenePlay.h"

using namespace Pavrel::Pretend;
using PretendTesting::Calls;

namespace {

// counting.json: "sender" broadcasts, "ear" notes every event as "ear.got:<id>@<scope>".
class Counting : public PretendTesting::ScenePlay {
protected:
    void SetUp() override {
        ScenePlay::SetUp();
        // Seeded before the load, because one random draw is already sent at scene start.
        Platform::Random::Seed(7);
        Load("counting");
    }
    void TearDown() override {
        // The random source is reached through static calls and not owned by the fixture, so the
        // fixed seed must not outlive the test.
        Platform::Random::Seed(std::nullopt);
        ScenePlay::TearDown();
    }
    // What the ear hears while the sender sends `eventId`, in order.
    std::vector<std::string> Send(const std::string& eventId) const {
        // Clearing first limits the result to answers to this one event; it also wipes what was
        // heard at scene start.
        Calls().clear();
        Comp<PretendTesting::ProbeComponent>("sender").Send(BaseSenderEv("sender", eventId));
        std::vector<std::string> heard;
        for (const std::string& call : CallsStarting("ear.got:")) {
            // "ear.got:" is 8 characters long: in "ear.got:count_1@x" the '@' is at 15, so 15 - 8
            // = 7 characters give "count_1".
            const std::string id = call.substr(8, call.find('@') - 8);
            // The ear hears the sent event too, and that echo is no answer.
            if (id != eventId) heard.push_back(id);
        }
        return heard;
    }
    using Heard = std::vector<std::string>;
};

TEST_F(Counting, EachCountAnnouncesTheNewValueAndEveryValueAtTheMaximumOrAboveExceedsIt) {
    EXPECT_EQ(Send("plus"), (Heard{"count_1"}));
    EXPECT_EQ(Send("plus"), (Heard{"count_2"}));
    EXPECT_EQ(Send("plus"), (Heard{"full", "count_3"}));
    EXPECT_EQ(Send("plus"), (Heard{"full", "count_4"}));
    EXPECT_EQ(Send("max5"), Heard{}) << "a new maximum sends nothing, even when exceeded";
    EXPECT_EQ(Send("plus"), (Heard{"full", "count_5"}));
}

TEST_F(Counting, ZeroIsAnnouncedOnlyWhenAChangeLandsOnIt) {
    Send("plus");
    EXPECT_EQ(Send("minus"), (Heard{"empty", "count_0"}));
    EXPECT_EQ(Send("minus"), (Heard{"count_-1"})) << "no bounds, and no zero event below zero";
    // From -1 these two lead to 0 and then 1, so the reset has a value to change.
    Send("plus");
    Send("plus");
    EXPECT_EQ(Send("reset"), (Heard{"empty", "count_0"})) << "reset first, then a delta of 0";
}

TEST_F(Counting, ACountAtTheTopOfInt32StaysThereInsteadOfTurningNegative) {
    Send("plus");
    EXPECT_EQ(Send("huge"), (Heard{"full", "count_2147483647"}));
    // 2147483647 is the largest int32, and a wrapping addition would announce count_-2147483648
    // here.
    EXPECT_EQ(Send("plus"), (Heard{"full", "count_2147483647"}));
}

TEST_F(Counting, AMaximumBelowZeroIsReportedAndSendsNothing) {
    EXPECT_TRUE(LogHas(Platform::LogLevel::Error, "counting: Canvas/Main/badcounter: m_maxCounter:"));
    EXPECT_TRUE(LogHas(Platform::LogLevel::Error, "counting: Canvas/Main/badcounter: m_maxEvs[0].m_max:"));
    Send("max5");
    // One plus makes the count 1, still under the sound maximum of 3, so a "full" would mean that
    // a negative maximum was compared after all.
    for (const std::string& heard : Send("plus")) EXPECT_NE(heard, "full");
}

TEST_F(Counting, RandomNumbersStayWithinTheirInclusiveRange) {
    std::set<std::string> seen;
    // With three values, 200 draws miss one with a chance of about 3 * (2/3)^200, practically nil,
    // so the set shows both ends of the range.
    for (int i = 0; i < 200; ++i)
        for (const std::string& heard : Send("roll")) seen.insert(heard);
    EXPECT_EQ(seen, (std::set<std::string>{"rolled_1", "rolled_2", "rolled_3"}))
        << "the wrongly ordered range of baddice sends nothing";
    EXPECT_TRUE(
        LogHas(Platform::LogLevel::Error,
               "counting: Canvas/Main/baddice: m_randomNumberEvs[0].m_onRandomNumberEv.m_minNumber:"));
}

TEST_F(Counting, TheStartDrawIsSentAtSceneStartOnlyByActiveComponents) {
    // Read before any Send, which would clear the log.
    const std::vector<std::string> starts = CallsStarting("ear.got:ev_startrandom");
    ASSERT_EQ(starts.size(), 1u) << "the inactive one sends nothing";
    // The character right behind the prefix is the drawn digit; the size check above keeps
    // starts[0] valid.
    const char n = starts[0][std::string("ear.got:ev_startrandom").size()];
    EXPECT_TRUE(n >= '4' && n <= '6') << starts[0];
}

TEST_F(Counting, ASeededSourceRepeatsTheDraws) {
    const auto draws = [this] {
        // Reseeding inside the lambda puts both runs at the same starting point, whatever was
        // drawn before.
        Platform::Random::Seed(42);
        std::vector<std::string> out;
        for (int i = 0; i < 20; ++i) out.push_back(Send("roll").at(0));
        return out;
    };
    EXPECT_EQ(draws(), draws());
}

}  // namespace
