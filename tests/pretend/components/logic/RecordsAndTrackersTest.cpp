/*
 * Follows records from the recorders that write them, through the save file, to the trackers that
 * answer with events in a later scene or a later run. Tests send ids through a probe, count what
 * "ear" heard in the call log, and parse the stored file to see what was really persisted. A scene
 * change saves and a bare restart does not, so the order of GoTo and Restart decides what the next
 * run knows. GoTo also empties the log, so counts after it cover only what was heard since
 * leaving.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Fields.h"
#include "platform/storage/Storage.h"
#include "pretend/save/PtdPersister.h"
#include "pretend/save/PtdPersisterData.h"
#include "tests/pretend/ScenePlay.h"

using namespace Pavrel::Pretend;
using PretendTesting::Calls;

namespace {

// A choice made in choose.json and read back in serve.json: recorders write the
// records, trackers turn them into events ("ear" notes what it hears).
class Records : public PretendTesting::ScenePlay {
protected:
    void Send(const std::string& eventId) const {
        Comp<PretendTesting::ProbeComponent>("sender").Send(BaseSenderEv("sender", eventId));
    }
    // The closing '@' makes the match exact: "no_flavour" does not count "no_flavour_now".
    static size_t Heard(const std::string& eventId) {
        return CallsStarting("ear.got:" + eventId + "@").size();
    }
    // Leaves for the scene (the persisters save on the way): the load ends one
    // frame, the scene starts in the next.
    void GoTo(const std::string& scene) {
        Calls().clear();
        Game().ToScene(ScenePath(scene));
        RunFrames(2);
        ASSERT_NE(m_engine->ActiveScene().Find("Canvas/Game"), nullptr);
    }
    // Reads the file from storage, not the live records, so it shows a change only after a save. A
    // missing or unreadable file fails the test but still returns the default data, which Value()
    // copes with.
    PtdPersisterData SavedFile() const {
        PtdPersisterData data;
        const std::optional<std::string> text = m_engine->GetStorage().ReadText(PtdPersister::kFileName);
        EXPECT_TRUE(text && Platform::FromJsonText(*text, data));
        return data;
    }
    static std::string Value(const std::shared_ptr<SaveObjectData>& record, const std::string& key) {
        std::string value = "<none>";
        if (!record || !record->TryGetString(key, value)) value = "<none>";
        return value;
    }
    // Writes "rec" into the file of the next run.
    void WriteRecords(const std::vector<KVData>& pairs) {
        // Needs a running engine, whose storage takes the file, and a Restart afterwards to have
        // it read.
        PtdPersisterData data;
        data.m_records = std::make_shared<SaveObjectData>("rec");
        data.m_records->kv = pairs;
        data.m_processedRecords = std::make_shared<SaveObjectData>("processed_rec");
        ASSERT_TRUE(m_engine->GetStorage().WriteText(PtdPersister::kFileName, Platform::ToJsonText(data)));
    }
};

TEST_F(Records, AChoiceMadeInOneSceneBecomesAnEventInTheNext) {
    Load("choose");
    Send("flavour_mint");
    EXPECT_EQ(Heard("recorded"), 1u);
    Send("flavour_berry");
    GoTo("serve");
    EXPECT_EQ(Heard("flavour_berry"), 2u) << "the full id of the last event heard, persisted and temporary";
    EXPECT_EQ(Heard("no_flavour"), 0u);
    EXPECT_EQ(Value(SavedFile().m_records, "flavour"), "flavour_berry");

    // Without this the two events from the scene start would be counted again.
    Calls().clear();
    Send("ask");
    EXPECT_EQ(Heard("flavour_berry"), 2u) << "a trigger event tracks again";
}

TEST_F(Records, CountsGrowByOneAndOnlyRecordsWithIdsWriteOrAnnounce) {
    Load("choose");
    for (int i = 0; i < 5; ++i) Send("star");
    EXPECT_EQ(Heard("never"), 0u);
    EXPECT_EQ(Heard("counted"), 5u);
    GoTo("serve");
    const PtdPersisterData file = SavedFile();
    // The number comes back as text: five stars, each adding one to an absent record, give "5".
    EXPECT_EQ(Value(file.m_records, "stars"), "5");
    EXPECT_EQ(Value(file.m_records, "stars_today"), "<none>") << "the temporary record is never saved";
}

TEST_F(Records, AOnceEverThresholdFiresOnceAcrossRunsAndARepeatableOneAtEveryTracking) {
    Load("choose");
    for (int i = 0; i < 5; ++i) Send("star");
    GoTo("serve");
    EXPECT_EQ(Heard("five_stars"), 1u) << "at scene start, although switched off";
    EXPECT_EQ(Heard("star_again"), 1u);
    EXPECT_EQ(Heard("today"), 1u);

    Calls().clear();
    Send("check");
    EXPECT_EQ(Heard("five_stars"), 0u) << "switched off, it does not track on events";
    // Once awake the tracker does hear "check", so its silence below comes from having fired
    // already and not from being switched off.
    Send("wake");
    Send("check");
    EXPECT_EQ(Heard("five_stars"), 0u) << "once ever";
    // One for each "check" since the log was cleared; the asleep or awake state of the other
    // tracker does not matter.
    EXPECT_EQ(Heard("star_again"), 2u);

    GoTo("choose");
    // The sixth star keeps the count above the threshold, so after the restart only the stored
    // mark can hold "five_stars" back.
    Send("star");
    GoTo("serve");
    // Leaving "serve" saves once more before the run ends.
    GoTo("choose");
    Restart("serve");
    EXPECT_EQ(Heard("five_stars"), 0u) << "the next run of the game remembers it";
    EXPECT_EQ(Heard("star_again"), 1u);
    EXPECT_EQ(Heard("today"), 0u) << "the temporary record is empty in a new run";
    EXPECT_EQ(Heard("no_flavour_now"), 1u);
    // The mark keeps the count at which the threshold fired, 5, although the stars have grown to 6
    // since.
    EXPECT_EQ(Value(SavedFile().m_processedRecords, "stars"), "5");
}

TEST_F(Records, RecordsNotSavedBeforeTheGameEndsAreGoneInTheNextRun) {
    Load("choose");
    Send("flavour_mint");
    Calls().clear();
    // No GoTo comes before this, so no scene change has saved the choice.
    Restart("serve");
    EXPECT_EQ(Heard("no_flavour"), 1u);
    EXPECT_EQ(Heard("flavour_mint"), 0u);
}

struct HostileCase {
    const char* stars;
};
class HostileRecords : public Records, public ::testing::WithParamInterface<HostileCase> {};

// Each value goes into the file as the star count. 99999999999 is beyond the int32 maximum of
// 2147483647 and "7.5" has a fraction, so neither may be rounded or clamped into a count that
// would reach the threshold.
TEST_P(HostileRecords, ACountThatIsNotAnInt32CountsAsAbsent) {
    StartEngine();
    WriteRecords({KVData("stars", std::string(GetParam().stars))});
    Restart("serve");
    EXPECT_EQ(Heard("five_stars"), 0u);
    EXPECT_EQ(Heard("star_again"), 0u);
    GoTo("choose");
    Send("star");
    GoTo("serve");
    // The unusable text counts as nothing, so the one star gives 0 + 1 and overwrites it.
    EXPECT_EQ(Value(SavedFile().m_records, "stars"), "1") << "counting starts again";
}

// Cases are named by index because GoogleTest allows only letters, digits and underscores in such
// names, which "7.5", "-" and the empty string would break.
INSTANTIATE_TEST_SUITE_P(Values, HostileRecords,
                         ::testing::Values(HostileCase{"many"}, HostileCase{"99999999999"},
                                           HostileCase{"7.5"}, HostileCase{""}, HostileCase{"-"}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(Records, AProcessedMarkThatIsNotAnIntegerIsReplacedSoTheThresholdFiresOnce) {
    StartEngine();
    PtdPersisterData data;
    data.m_records = std::make_shared<SaveObjectData>("rec");
    // Nine is past the threshold of five, so only a valid mark could keep the event from firing.
    data.m_records->kv = {KVData("stars", 9)};
    data.m_processedRecords = std::make_shared<SaveObjectData>("processed_rec");
    data.m_processedRecords->kv = {KVData("stars", std::string("yes"))};
    ASSERT_TRUE(m_engine->GetStorage().WriteText(PtdPersister::kFileName, Platform::ToJsonText(data)));
    Restart("serve");
    EXPECT_EQ(Heard("five_stars"), 1u);
    Send("wake");
    Send("check");
    Send("check");
    // The log was not cleared after the restart, so this is still the event from the scene start
    // and the two checks added none.
    EXPECT_EQ(Heard("five_stars"), 1u);
    GoTo("choose");
    const PtdPersisterData file = SavedFile();
    // A size of 1 shows that the bad mark was overwritten and not joined by a second entry with
    // the same key.
    EXPECT_EQ(file.m_processedRecords->kv.size(), 1u);
    EXPECT_EQ(Value(file.m_processedRecords, "stars"), "9");
}

}  // namespace
