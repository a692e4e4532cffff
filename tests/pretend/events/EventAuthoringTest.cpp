/*
 * Checks that event records authored in a scene file arrive in typed C++ fields, and that sender
 * records can be built from other records or a bare id. The first test loads a scene through a
 * running engine and reads the fields of one behaviour; the second works on plain values and needs
 * no engine.
 */
#include <gtest/gtest.h>

#include "platform/scene/Node.h"
#include "tests/common/TestEngine.h"
#include "tests/pretend/Probes.h"

using namespace Pavrel::Pretend;
using Pavrel::ComparisonType;

namespace {
class Authoring : public Testing::EngineTest {};
}  // namespace

// Scene files author event records through their field lists, inherited fields
// first and enumerations by name or number.
TEST_F(Authoring, EventRecordsReadFromASceneFile) {
    // RecordHolder is a test type, so the probes are registered before the scene that holds it is
    // loaded.
    PretendTesting::RegisterProbes();
    StartEngine(TestData("pretend"));
    ASSERT_TRUE(m_engine->LoadSceneNow("records"));
    EXPECT_FALSE(LogHas(Platform::LogLevel::Error, "records.json"));
    const auto& h =
        *m_engine->ActiveScene().Find("Canvas/Holder")->GetBehaviour<PretendTesting::RecordHolder>();

    ASSERT_EQ(h.m_activateEvs.size(), 2u);
    const ActivatorEv& on = h.m_activateEvs[0];
    EXPECT_EQ(on.m_type, EventScope::Sibling);
    EXPECT_EQ(on.m_compareEvType, ComparisonType::StartsWith);
    EXPECT_EQ(on.m_compareSenderType, ComparisonType::EndsWith);
    EXPECT_EQ(on.m_senderId, "cake");
    EXPECT_TRUE(on.m_flag);
    EXPECT_EQ(h.m_activateEvs[1].m_type, EventScope::Internal);
    EXPECT_FALSE(h.m_activateEvs[1].m_flag);

    // An authored object reference must resolve to the very node in the loaded scene, hence the
    // pointer comparison.
    EXPECT_EQ(h.m_visibilityEv.m_otherObject.Get(), m_engine->ActiveScene().Find("Canvas/Target"));
    EXPECT_TRUE(h.m_visibilityEv.m_flag);
    ASSERT_EQ(h.m_visualEv.m_data.size(), 2u);
    EXPECT_TRUE(h.m_visualEv.m_data[1].m_shouldStop);
    EXPECT_EQ(h.m_visualEv.m_onDoneTweenEv.ToString(), "Event ID = glowed, Sender ID = me");
    EXPECT_EQ(h.m_select.m_selectEvs.at(0).m_delta, 1);
    EXPECT_EQ(h.m_track.m_threshold, 3);
    EXPECT_TRUE(h.m_track.m_isTemporary);
    EXPECT_EQ(h.m_track.m_onNotFoundEv.m_eventId, "none");
    EXPECT_EQ(h.m_drag.m_type, DragType::Ended);
    EXPECT_EQ(h.m_stick.m_offset, (Platform::Vec2{1, 2}));
    EXPECT_EQ(h.m_stick.m_onStickedEv.m_eventId, "stuck");
    EXPECT_EQ(h.m_record.m_recordIds, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(h.m_record.m_onRecordedEv.m_eventId, "recorded");
}

TEST(SenderRecords, CopyTheIdsOfAnyRecord) {
    // The constructor takes the sender first and the event second, while ToString prints the event
    // first: ("cake", "glowed") reads "Event ID = glowed, Sender ID = cake".
    const TweenSenderEv done(BaseSenderEv("cake", "glowed"));
    EXPECT_EQ(done.ToString(), "Event ID = glowed, Sender ID = cake");
    const DragSenderEv drag("drag_begin");
    EXPECT_EQ(drag.m_eventId, "drag_begin");
    EXPECT_EQ(drag.m_type, DragType::Began);
}
