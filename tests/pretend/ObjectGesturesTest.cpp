/*
 * Plays the kitchen scene to check that an object keeps one gesture handler, that a tap is turned
 * into an event, and that the right event rewrites the save file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pretend/save/PtdPersister.h"
#include "tests/pretend/ScenePlay.h"

using PretendTesting::Calls;
using ::testing::ElementsAre;

namespace {

class ObjectGestures : public PretendTesting::ScenePlay {
protected:
    void SetUp() override {
        ScenePlay::SetUp();
        Load("kitchen");
        Calls().clear();
    }
};

TEST_F(ObjectGestures, AnObjectHasOneHandlerSharedByItsComponents) {
    Pavrel::Pretend::PtdObject& door = Obj("door");
    ASSERT_NE(door.Gestures(), nullptr);
    auto* handler = door.Gestures();
    // Listeners are attached to the existing handler, so asking again must not replace it.
    door.InitGestureHandler();
    EXPECT_EQ(door.Gestures(), handler);
    EXPECT_EQ(Obj("bowl").Gestures(), nullptr);
}

TEST_F(ObjectGestures, ATapReachesTheObjectsHandlerAndItsEventIsDelivered) {
    Tap({470, 880});
    EXPECT_THAT(CallsStarting("door.got"), ElementsAre("door.got:knock@Internal"));
}

TEST_F(ObjectGestures, ASaveTriggerRewritesTheFilesWhenItHearsItsEvent) {
    // With the file gone, its presence later proves a new write. The unrelated event comes first
    // to show that not every event saves.
    ASSERT_TRUE(m_engine->GetStorage().Delete(Pavrel::Pretend::PtdPersister::kFileName));
    Comp("door").Send(Pavrel::Pretend::BaseSenderEv("door", "creak"));
    EXPECT_FALSE(m_engine->GetStorage().Exists(Pavrel::Pretend::PtdPersister::kFileName));
    Tap({470, 880});
    EXPECT_TRUE(m_engine->GetStorage().Exists(Pavrel::Pretend::PtdPersister::kFileName));
}

}  // namespace
