/*
 * Loads one scene and checks that event records naming objects, areas, tweens and sounds hold the
 * authored values, then that a tap record built from a base record keeps its ids.
 */
#include <gtest/gtest.h>

#include "tests/pretend/ScenePlay.h"

namespace {

class EventsRecords : public PretendTesting::ScenePlay {};

TEST_F(EventsRecords, RecordsNamingObjectsAreasAndSoundsReadFromASceneFile) {
    Load("events_records");
    EXPECT_FALSE(LogHas(Platform::LogLevel::Error, "events_records"));
    const auto& records = *NodeAt("Canvas/Holder").GetBehaviour<PretendTesting::RecordHolder>();
    // The two references point at different kinds of thing: the parent at the object component of
    // the plate, the area at a node below it. Both are compared by address.
    EXPECT_EQ(records.m_attach.m_parent.Get(), NodeAt("Canvas/plate").GetBehaviour<Pavrel::Pretend::PtdObject>());
    EXPECT_EQ(records.m_attach.m_parentArea.Get(), &NodeAt("Canvas/plate/area"));
    EXPECT_EQ(records.m_attach.m_onAttachedEv.m_eventId, "hung");
    // Fatal, because element 0 is read below without a bounds check.
    ASSERT_EQ(records.m_audio.m_sfxs.size(), 1u);
    EXPECT_EQ(records.m_audio.m_type, Pavrel::Pretend::EventScope::Global);
    EXPECT_EQ(records.m_audio.m_sfxs[0].m_loopCount, 2);
    EXPECT_EQ(records.m_audioVisual.m_tween.m_tweenId, "tw_shake1");
    EXPECT_FLOAT_EQ(records.m_audioVisual.m_sfxs.at(0).m_delay, 0.5f);
    EXPECT_EQ(records.m_audioVisual.m_onDoneTweenEv.m_eventId, "wobbled");
    EXPECT_EQ(records.m_navigate.m_sceneId, "menu");
    EXPECT_EQ(records.m_navigate.m_sfxs.at(0).m_sfxName, "whoosh");
    EXPECT_EQ(records.m_tap.m_senderId, "cup");
    EXPECT_TRUE(records.m_tap.m_sfxs.at(0).m_shouldUnique);
    // a sender record built from another keeps its two ids
    const Pavrel::Pretend::TapSenderEv copy(Pavrel::Pretend::BaseSenderEv("cup", "tapped"));
    // The constructor takes the sender id first, while the text prints the event id first.
    EXPECT_EQ(copy.ToString(), "Event ID = tapped, Sender ID = cup");
}

}  // namespace
