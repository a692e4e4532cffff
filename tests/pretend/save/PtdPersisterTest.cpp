/*
 * Tests how the persister reads, repairs, changes and rewrites "ptddata.txt". Most tests put a
 * text in storage, let the persister initialise from it, then compare its getters and the text it
 * writes back. Together they separate three kinds of input: a missing file gives defaults,
 * readable text with gaps or bad volumes is repaired field by field, and unreadable text is set
 * aside whole before defaults are written.
 */
#include <gtest/gtest.h>

#include "core/PavrelEngine.h"
#include "core/PtdSystem.h"
#include "pretend/save/GamePersisters.h"
#include "pretend/save/JsonDataSerializer.h"
#include "pretend/save/PtdPersister.h"
#include "tests/common/TestEngine.h"
#include "tests/pretend/Probes.h"

using namespace Pavrel::Pretend;
using Pavrel::Serialization::GamePersisters;
using Pavrel::Serialization::JsonDataSerializer;
using Platform::LogLevel;

namespace {
// Compared character for character with the file, so field order, number format and the lack of
// spaces matter. Adding or reordering a saved field means changing this text too.
const char* const kDefaults =
    R"({"m_stopRateGame":false,"m_soundVolume":1,"m_bgmVolume":1,"m_sceneData":[],)"
    R"("m_records":{"id":"rec","kv":[]},"m_processedRecords":{"id":"processed_rec","kv":[]}})";

class Persister : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PretendTesting::RegisterProbes();
        StartEngine(TestData("pretend"));
    }
    Platform::Storage& Files() { return m_engine->GetStorage(); }
    // A missing file yields "(no file)", so it shows up as an ordinary mismatch in a comparison.
    std::string FileText(const std::string& name = PtdPersister::kFileName) {
        return Files().ReadText(name).value_or("(no file)");
    }
    // The file must be in place before Init, which reads it.
    void Init(std::string_view text) {
        ASSERT_TRUE(Files().WriteText(PtdPersister::kFileName, text));
        m_persister.Init(m_serializer);
    }

    // Constructed before SetUp starts the engine, yet it works on the storage of whichever engine
    // is running when it is used. The last test depends on this when it swaps engines.
    JsonDataSerializer m_serializer;
    PtdPersister m_persister;
};
}  // namespace

// Here the persister under test is the one found through the engine root, not the fixture's
// m_persister.
TEST_F(Persister, FirstRunThroughTheEngineRootWritesTheDefaults) {
    StartEngine(PAVREL_CONTENT_DIR);
    ASSERT_TRUE(m_engine->LoadSceneFileNow(TestData("pretend/scenes/engine_only.json")));
    auto* root = Pavrel::Core::PavrelEngine::Instance();
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->GetSystem<PtdSystem>(), nullptr);
    auto* persisters = root->GetSystem<GamePersisters>();
    ASSERT_NE(persisters, nullptr);
    PtdPersister* ptd = persisters->GetPersister<PtdPersister>();
    ASSERT_NE(ptd, nullptr);

    EXPECT_TRUE(LogHas(LogLevel::Info, "ptd data doesnt exist, create new"));
    EXPECT_EQ(FileText(), kDefaults);
    EXPECT_EQ(ptd->SoundVolume(), 1.0f);
    EXPECT_EQ(ptd->GetRecord()->id, "rec");
    // The temporary record exists in memory only; it does not appear in the default text written
    // above.
    EXPECT_EQ(ptd->GetTemp()->id, "temporary");
    EXPECT_EQ(ptd->GetCurSceneData(), nullptr);
}

TEST_F(Persister, ASaveRightAfterLoadWritesTheSameText) {
    // Holds what a careless round trip would lose: two pairs with the key "pool_release0" in the
    // order b, a, an escaped quote and newline, a non-ASCII letter, and empty lists.
    const std::string text =
        R"({"m_stopRateGame":true,"m_soundVolume":0.25,"m_bgmVolume":0.5,"m_sceneData":[)"
        R"({"m_sceneId":"scoop","m_saveables":[{"id":"tub2","kv":[{"k":"x","v":"-12"},{"k":"y","v":"40"},)"
        R"({"k":"pool_release0","v":"b"},{"k":"pool_release0","v":"a"},{"k":"parent","v":"c\"é\n"}]},)"
        R"({"id":"tub1","kv":[]}]},{"m_sceneId":"cake","m_saveables":[]}],)"
        R"("m_records":{"id":"rec","kv":[{"k":"sprinkles","v":"1"}]},"m_processedRecords":{"id":"processed_rec","kv":[]}})";
    Init(text);
    EXPECT_FALSE(LogHas(LogLevel::Info, "create new"));
    EXPECT_EQ(m_persister.BGMVolume(), 0.5f);
    ASSERT_TRUE(m_persister.Save(m_serializer));
    EXPECT_EQ(FileText(), text);
}

TEST_F(Persister, MissingKeysLeaveZeroValuesOrAFullVolumeAndNullRecordsBecomeEmpty) {
    Init(R"({"m_bgmVolume":0.5,"unknown":{"a":[1,{"b":null}]},"m_processedRecords":null,)"
         R"("m_sceneData":[null,{"m_sceneId":"cake","m_saveables":[null]}]})");
    EXPECT_EQ(m_persister.SoundVolume(), 1.0f);
    EXPECT_EQ(m_persister.BGMVolume(), 0.5f);
    EXPECT_FALSE(m_persister.StopRateGame());
    ASSERT_NE(m_persister.GetRecord(), nullptr);
    // The record's default id "rec" belongs to a new game. A file that exists but lacks the key
    // gives an empty record with an empty id.
    EXPECT_EQ(m_persister.GetRecord()->id, "");
    ASSERT_NE(m_persister.GetProcessedRecord(), nullptr);
    // Null list entries are dropped: of [null, cake] only the cake scene stays, and its own [null]
    // becomes an empty list.
    ASSERT_EQ(m_persister.GetData().m_sceneData.size(), 1u);
    EXPECT_TRUE(m_persister.GetData().m_sceneData[0]->m_saveables.empty());
}

TEST_F(Persister, SelectsScenesAndSharesObjectRecords) {
    Init(R"({"m_sceneData":[{"m_sceneId":"Cake","m_saveables":[{"id":"Topping","kv":[]}]},)"
         R"({"m_sceneId":"cake","m_saveables":[{"id":"topping","kv":[{"k":"x","v":"1"}]}]}]})");
    EXPECT_EQ(m_persister.GetObjectData("topping"), nullptr);  // no scene selected yet
    // Ids match without regard to letter case, so "CAKE" fits both "Cake" and "cake".
    m_persister.SetSceneData("CAKE");
    EXPECT_EQ(m_persister.GetCurSceneData(), m_persister.GetData().m_sceneData[1]);  // the last of equal ids
    const auto topping = m_persister.GetObjectData("TOPPING");
    ASSERT_NE(topping, nullptr);
    EXPECT_EQ(topping, m_persister.GetCurSceneData()->m_saveables[0]);  // shared, not copied

    // A change to a shared record is saved without being handed back.
    topping->InsertPair(KVData("x", 5));
    // No scene has this id, so selecting it adds one, and the tub goes into that scene rather than
    // into "cake".
    m_persister.SetSceneData("scoop");
    m_persister.SetObjectData(std::make_shared<SaveObjectData>("tub"));
    ASSERT_TRUE(m_persister.Save(m_serializer));
    // The number 5 is stored as the string "5" and replaces the old "1" instead of adding a second
    // pair. The "Cake" scene that lost the match stays untouched.
    EXPECT_EQ(FileText(), R"({"m_stopRateGame":false,"m_soundVolume":1,"m_bgmVolume":1,"m_sceneData":[)"
                          R"({"m_sceneId":"Cake","m_saveables":[{"id":"Topping","kv":[]}]},)"
                          R"({"m_sceneId":"cake","m_saveables":[{"id":"topping","kv":[{"k":"x","v":"5"}]}]},)"
                          R"({"m_sceneId":"scoop","m_saveables":[{"id":"tub","kv":[]}]}],)"
                          R"("m_records":{"id":"","kv":[]},"m_processedRecords":{"id":"","kv":[]}})");

    m_persister.ClearSaveables();
    EXPECT_EQ(m_persister.GetObjectData("tub"), nullptr);
    // A flush goes further than clearing: the other scenes go too, and the record gets its
    // new-game id "rec" back, which the loaded file had left empty.
    m_persister.FlushSaveObjects();
    EXPECT_EQ(m_persister.GetData().m_sceneData.size(), 1u);  // the selected scene, afresh
    EXPECT_EQ(m_persister.GetCurSceneData()->m_sceneId, "scoop");
    EXPECT_EQ(m_persister.GetRecord()->id, "rec");
}

namespace {
// A volume that is missing or not one from 0 to 1: a new game's full volume, also when written back.
struct VolumeCase {
    const char* text;
    // Whether an error is expected in the log: a missing volume is filled in silently, a volume
    // out of range is reported.
    bool noted;
};
class VolumeOutOfRange : public Persister, public ::testing::WithParamInterface<VolumeCase> {};
}  // namespace

TEST_P(VolumeOutOfRange, KeepsTheDefaultAndWritesItBack) {
    Init(GetParam().text);
    EXPECT_EQ(m_persister.SoundVolume(), 1.0f);
    EXPECT_EQ(m_persister.BGMVolume(), 1.0f);
    EXPECT_EQ(LogHas(LogLevel::Error, "; the default is kept"), GetParam().noted);
    ASSERT_TRUE(m_persister.Save(m_serializer));
    EXPECT_NE(FileText().find(R"("m_soundVolume":1,"m_bgmVolume":1,)"), std::string::npos) << FileText();
}

// 1e39 is beyond the largest float, about 3.4e38, so it tests overflow, while 5 and -0.5 fit a
// float but lie outside 0 to 1. The last case pairs a bad volume with a missing one.
INSTANTIATE_TEST_SUITE_P(Texts, VolumeOutOfRange,
                         ::testing::Values(VolumeCase{"{}", false},
                                           VolumeCase{R"({"m_soundVolume":1e39,"m_bgmVolume":-1e39})", true},
                                           VolumeCase{R"({"m_soundVolume":5,"m_bgmVolume":-0.5})", true},
                                           VolumeCase{R"({"m_soundVolume":1e39})", true}));

namespace {
class UnreadableFile : public Persister, public ::testing::WithParamInterface<const char*> {};
}  // namespace

// The old content must survive unchanged under the new name, since the defaults take over the
// original one.
TEST_P(UnreadableFile, IsKeptAsideAndTheDefaultsWritten) {
    Init(GetParam());
    const std::string aside = std::string(PtdPersister::kFileName) + ".bad-1";
    EXPECT_TRUE(LogHas(LogLevel::Error, std::string("ptddata.txt is unreadable")));
    EXPECT_TRUE(LogHas(LogLevel::Error, "kept as " + Files().Path(aside).string()));
    EXPECT_EQ(FileText(aside), GetParam());
    EXPECT_EQ(FileText(), kDefaults);
    EXPECT_EQ(m_persister.SoundVolume(), 1.0f);
}

// Being valid JSON is not enough: a string for a volume or an object for the scene list makes the
// whole file unreadable, unlike a number out of range. An empty file and text after the closing
// brace count as well.
INSTANTIATE_TEST_SUITE_P(Texts, UnreadableFile,
                         ::testing::Values("", "{not json", R"({"m_soundVolume":"loud"})",
                                           R"({"m_sceneData":{"m_sceneId":"cake"}})",
                                           R"({"m_records":{"id":"rec","kv":[]}} trailing)"));

TEST_F(Persister, AnUnwritableStorageFolderIsAnErrorNotASuccess) {
    // A plain file takes the place of the parent folder, so the storage folder below it cannot be
    // created.
    ASSERT_TRUE(Files().WriteText("blocker", "a file where a folder should be"));
    Platform::EngineOptions options;
    options.contentDir = TestData("pretend");
    // Files() goes through m_engine, so this path has to be taken before the reset.
    options.storageDir = Files().Path("blocker/storage");
    m_engine.reset();
    m_engine = std::make_unique<Platform::Engine>(options);

    m_persister.Init(m_serializer);
    EXPECT_TRUE(LogHas(LogLevel::Error, "cannot write " + Files().Path(PtdPersister::kFileName).string()));
    EXPECT_EQ(m_persister.SoundVolume(), 1.0f);  // the game goes on from the defaults
    EXPECT_FALSE(m_persister.Save(m_serializer));
}
