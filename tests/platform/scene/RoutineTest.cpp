/*
 * Runs coroutines on a behaviour inside a started engine and checks in which frame their steps
 * resume. The fixture puts one Waiter on a root node; a test starts a routine of that Waiter,
 * advances the frames and compares the log with the expected entries. The count before the first
 * RunFrames is 0, so an entry with "0:" shows that a routine runs up to its first wait inside
 * StartRoutine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/Node.h"
#include "tests/common/TestEngine.h"

using namespace Platform;
using ::testing::ElementsAre;

namespace {
// Each routine writes "<frame>:<tag>" as it passes its points.
class Waiter : public Behaviour {
public:
    std::vector<std::string> log;
    void Mark(const std::string& tag) {
        log.push_back(std::to_string(Engine::Current().FrameCount()) + ":" + tag);
    }
    Routine Seconds(float s) {
        Mark("begin");
        co_await WaitSeconds{s};
        Mark("after");
    }
    Routine Frames() {
        co_await WaitFrame{};
        Mark("frame");
        co_await WaitEndOfFrame{};
        Mark("end");
        co_await WaitEndOfFrame{};
        Mark("end2");
    }
    Routine Inner() {
        co_await WaitFrame{};
        Mark("inner");
    }
    Routine Outer() {
        co_await Inner();
        Mark("outer");
    }
    Routine StopsItself() {
        co_await WaitFrame{};
        Mark("stop");
        // Stopping does not cut the running step short: the code goes on to the next co_await and
        // is not resumed from there.
        StopAllRoutines();
        co_await WaitFrame{};
        Mark("never");
    }
};

class Routines : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine(TestData("platform"));
        node = &m_engine->ActiveScene().CreateRoot("n");
        waiter = &node->AddBehaviour<Waiter>();
    }
    Node* node = nullptr;
    Waiter* waiter = nullptr;
};
}  // namespace

TEST_F(Routines, WaitSecondsCountsFromTheNextFrame) {
    waiter->StartRoutine(waiter->Seconds(0.05f));
    RunFrames(4, 0.02f);
    // With steps of 0.02 s the total is 0.02 in frame 1, 0.04 in frame 2 and 0.06 in frame 3, the
    // first to reach 0.05.
    EXPECT_THAT(waiter->log, ElementsAre("0:begin", "3:after"));
}

TEST_F(Routines, FrameAndEndOfFrameWaits) {
    waiter->StartRoutine(waiter->Frames());
    RunFrames(3);
    // An end-of-frame wait begun during frame 1 ends in that same frame; one begun at the end of
    // frame 1 has to last until the end of frame 2.
    EXPECT_THAT(waiter->log, ElementsAre("1:frame", "1:end", "2:end2"));
}

TEST_F(Routines, AwaitedRoutineRunsInsideTheAwaitingOne) {
    waiter->StartRoutine(waiter->Outer());
    RunFrames(2);
    EXPECT_THAT(waiter->log, ElementsAre("1:inner", "1:outer"));
}

TEST_F(Routines, StoppingFromInsideEndsAfterTheCurrentStep) {
    waiter->StartRoutine(waiter->StopsItself());
    RunFrames(3);
    EXPECT_THAT(waiter->log, ElementsAre("1:stop"));
    EXPECT_FALSE(waiter->HasRoutines());
}

TEST_F(Routines, PauseWhileInactiveAndEndWithTheOwner) {
    waiter->StartRoutine(waiter->Seconds(0.0f));
    node->SetActive(false);
    RunFrames(2);
    EXPECT_THAT(waiter->log, ElementsAre("0:begin"));
    node->SetActive(true);
    RunFrames(1);
    // Frames 1 and 2 passed while the node was inactive, so even a wait of zero seconds ends only
    // in frame 3.
    EXPECT_THAT(waiter->log, ElementsAre("0:begin", "3:after"));

    waiter->StartRoutine(waiter->Seconds(1.0f));
    m_engine->Destroy(*node);
    RunFrames(2);  // the frame is freed with its owner; nothing resumes
}
