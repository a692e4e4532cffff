/*
 * Plays whole scenes to check what each object writes into "ptddata.txt" and what it takes back.
 * Tests move, reparent or switch objects, trigger a save by leaving the scene or pressing a key,
 * then read the file or load the scene again. Several delete the file first, so that its presence
 * or absence afterwards tells whether a save took place. Other tests skip the file and call OnSave
 * or OnLoad on an object directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/PavrelEngine.h"
#include "core/PtdSystem.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Rect.h"
#include "pretend/save/PtdPersister.h"
#include "pretend/save/PtdPersisterData.h"
#include "pretend/save/SaveKeys.h"
#include "tests/pretend/ScenePlay.h"

using Pavrel::Pretend::BaseSenderEv;
using Pavrel::Pretend::PtdPersister;
using Pavrel::Pretend::PtdPersisterData;
using Pavrel::Pretend::SaveObjectData;
using Pavrel::Pretend::SceneData;
using Platform::Vec2;

namespace {

class ObjectSave : public PretendTesting::ScenePlay {
protected:
    void SetUp() override {
        ScenePlay::SetUp();
        Load("kitchen");
    }
    // "ptddata.txt" as it is on disk.
    PtdPersisterData SavedFile() const {
        // An unreadable file fails the test but does not stop it; the caller then gets whatever
        // was read, so later lookups may fail too.
        PtdPersisterData data;
        const std::optional<std::string> text = m_engine->GetStorage().ReadText(PtdPersister::kFileName);
        EXPECT_TRUE(text && Platform::FromJsonText(*text, data)) << "ptddata.txt unreadable";
        return data;
    }
    // The pointer is into a record owned by `data`, so use it only while `data` lives. Passing a
    // temporary SavedFile() works when the result is consumed in the same expression, as in
    // Value(SavedObject(SavedFile(), ...), ...).
    static const SaveObjectData* SavedObject(const PtdPersisterData& data, std::string_view id) {
        for (const auto& scene : data.m_sceneData)
            if (scene->m_sceneId == "kitchen")
                for (const auto& saved : scene->m_saveables)
                    if (saved->id == id) return saved.get();
        return nullptr;
    }
    static std::string Value(const SaveObjectData* data, std::string_view key) {
        std::string value = "<none>";
        if (data && !data->TryGetString(key, value)) value = "<none>";
        return value;
    }
    // The scene change needs a frame to take effect. "Canvas/Game" exists in the kitchen but not
    // in "elsewhere", so its absence shows that the kitchen is gone.
    void Leave() {
        Game().ToScene(ScenePath("elsewhere"));
        RunFrames(1);
        ASSERT_EQ(m_engine->ActiveScene().Find("Canvas/Game"), nullptr);
    }
    // screen centre of the main screen = anchored (0, 0)
    static Vec2 Screen(Vec2 anchored) { return Vec2{270, 480} + anchored; }
};

// Leaving and coming back, in the same run or in the next one (a new engine on
// the same storage folder).
class ObjectComeBack : public ObjectSave, public ::testing::WithParamInterface<bool> {};

// The steps build four kinds of state before leaving: a placement in an area, a switched-off
// component, a broken parent link and plain positions. The file is checked between the visits, so
// a failure shows whether saving or loading went wrong.
TEST_P(ObjectComeBack, RestoresPositionsParentsSwitchesAndPlacementsInAnArea) {
    // the child drags the topping onto the plate: it sticks in the plate's area
    Drag(Screen({0, 200}), Screen({0, -240}), 20);
    RunFrames(2);
    ASSERT_EQ(Obj("topping").Parent(), &Obj("plate"));
    ASSERT_EQ(Obj("topping").GetNode().Parent(), &NodeAt("Canvas/Main/plate/area"));
    // Set after the topping sticks, so the values are relative to the plate's area. The fractions
    // are there to be lost: 5.6 and -7.2 must come back as 5 and -7.
    Obj("topping").RootTransform().SetAnchoredPosition({5.6f, -7.2f});
    // the door switches the topping's probe off; the spoon leaves its bowl
    Comp("door").Send(BaseSenderEv("door", "off"));
    ASSERT_FALSE(Comp("topping").IsActive());
    Obj("spoon").SetParent(nullptr);
    Obj("spoon").GetNode().SetParent(&NodeAt("Canvas/Main"), true);
    Obj("spoon").RootTransform().SetAnchoredPosition({12.7f, -3.9f});
    Obj("bowl").RootTransform().SetAnchoredPosition({-120.2f, 33.3f});

    Leave();
    const PtdPersisterData file = SavedFile();
    EXPECT_EQ(Value(SavedObject(file, "topping"), "collider_area"), "plate_area");
    EXPECT_EQ(Value(SavedObject(file, "topping"), "parent"), "plate");
    // Coordinates are cut toward zero, not rounded or floored: 12.7 becomes 12 and -3.9 becomes
    // -3, where rounding would give 13 and -4.
    EXPECT_EQ(Value(SavedObject(file, "spoon"), "x"), "12");
    EXPECT_EQ(Value(SavedObject(file, "spoon"), "y"), "-3");
    // Having no parent is written as an empty value rather than left out. This lets the load undo
    // the nesting that the scene file gives the spoon.
    EXPECT_EQ(Value(SavedObject(file, "spoon"), "parent"), "");

    // Restart brings up a new engine, so only the file can carry the state over; Load stays within
    // the same run.
    if (GetParam())
        Restart("kitchen");
    else
        Load("kitchen");
    EXPECT_EQ(Obj("topping").Parent(), &Obj("plate"));
    EXPECT_EQ(Obj("topping").GetNode().Parent(), &NodeAt("Canvas/Main/plate/area"));
    EXPECT_EQ(Obj("topping").RootTransform().AnchoredPosition(), (Vec2{5, -7}));
    EXPECT_FALSE(Comp("topping").IsActive());
    EXPECT_EQ(Obj("spoon").Parent(), nullptr);  // nested at start, parentless as saved
    EXPECT_EQ(Obj("spoon").RootTransform().AnchoredPosition(), (Vec2{12, -3}));
    EXPECT_EQ(Obj("bowl").RootTransform().AnchoredPosition(), (Vec2{-120, 33}));
    EXPECT_EQ(Obj("bowl").Parent(), nullptr);

    // the topping keeps playing from where it was: a second visit saves the same
    Leave();
    // The loaded 5 is already whole, so saving it again must not shift it.
    EXPECT_EQ(Value(SavedObject(SavedFile(), "topping"), "x"), "5");
    // The second save of the kitchen reuses its scene record instead of adding another.
    EXPECT_EQ(SavedFile().m_sceneData.size(), 1u);
}
INSTANTIATE_TEST_SUITE_P(Runs, ObjectComeBack, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "NextRun" : "SameRun"; });

// Placements such as an area or a stick target have meaning only under a parent. The topping has
// none here, so OnSave must remove these keys even though they were in its record beforehand.
TEST_F(ObjectSave, ARecordWithoutParentDropsItsPlacementsAndLoadsParentless) {
    auto& topping = Obj("topping");
    topping.ObjectData()->InsertPair({Pavrel::Pretend::SaveKeys::ColliderArea, std::string("plate_area")});
    topping.ObjectData()->AddPair({Pavrel::Pretend::SaveKeys::StickToOther, std::string("glue")});
    // The same key is added twice, so a removal that stopped at the first match would still leave
    // a value to find.
    topping.ObjectData()->AddPair({Pavrel::Pretend::SaveKeys::StickToOther, std::string("glue2")});
    const auto& saved = topping.OnSave();
    // OnSave hands out the object's own record, not a copy.
    EXPECT_EQ(saved.get(), topping.ObjectData().get());
    EXPECT_EQ(Value(saved.get(), "parent"), "");
    EXPECT_EQ(Value(saved.get(), "collider_area"), "<none>");
    EXPECT_EQ(Value(saved.get(), "stick_to_other"), "<none>");
}

TEST_F(ObjectSave, TheSKeySavesEveryFileWithoutLeaving) {
    // The assertion also shows that a file was there before the key press, so the one read below
    // must come from the key.
    ASSERT_TRUE(m_engine->GetStorage().Delete(PtdPersister::kFileName));
    Obj("bowl").RootTransform().SetAnchoredPosition({-99.9f, 1});
    PressKey('s');
    EXPECT_EQ(Value(SavedObject(SavedFile(), "bowl"), "x"), "-99");
    EXPECT_NE(m_engine->ActiveScene().Find("Canvas/Game"), nullptr);
    // other keys do nothing
    ASSERT_TRUE(m_engine->GetStorage().Delete(PtdPersister::kFileName));
    PressKey('a');
    EXPECT_FALSE(m_engine->GetStorage().Exists(PtdPersister::kFileName));
}

TEST_F(ObjectSave, GoingToTheBackgroundWritesNothing) {
    ASSERT_TRUE(m_engine->GetStorage().Delete(PtdPersister::kFileName));
    m_engine->SetPaused(true);
    RunFrames(2);
    m_engine->SetPaused(false);
    RunFrames(1);
    EXPECT_FALSE(m_engine->GetStorage().Exists(PtdPersister::kFileName));
}

TEST_F(ObjectSave, ARefusedOrUnknownSceneIsNotLeftAndNothingIsSaved) {
    auto* system = Pavrel::Core::PavrelEngine::Instance()->GetSystem<Pavrel::Pretend::PtdSystem>();
    ASSERT_NE(system, nullptr);
    // The hook can veto a scene by id. "locked" is turned down here, while "nowhere" passes the
    // hook and fails because no such scene is known, which is logged as an error.
    system->OpenSceneConditions = [](const std::string& id) { return id != "locked"; };
    ASSERT_TRUE(m_engine->GetStorage().Delete(PtdPersister::kFileName));
    Game().ToScene("locked");
    Game().ToScene("nowhere");
    RunFrames(1);
    EXPECT_TRUE(LogHas(Platform::LogLevel::Error, "\"nowhere\""));
    EXPECT_NE(m_engine->ActiveScene().Find("Canvas/Game"), nullptr);
    EXPECT_FALSE(m_engine->GetStorage().Exists(PtdPersister::kFileName));
    // the scene can still be left
    Leave();
    EXPECT_TRUE(m_engine->GetStorage().Exists(PtdPersister::kFileName));
}

TEST_F(ObjectSave, LeavingTwiceInOneFrameSavesAndExitsOnce) {
    Game().ToScene(ScenePath("elsewhere"));
    // Removing the file between the two calls makes a save by the second one visible.
    ASSERT_TRUE(m_engine->GetStorage().Delete(PtdPersister::kFileName));
    Game().ToScene(ScenePath("kitchen"));
    EXPECT_FALSE(m_engine->GetStorage().Exists(PtdPersister::kFileName));
    RunFrames(1);
    // The second call asked for the kitchen, which has a "Canvas/Game"; finding none means the
    // first request won.
    EXPECT_EQ(m_engine->ActiveScene().Find("Canvas/Game"), nullptr);
}

class ObjectSaveCase : public PretendTesting::ScenePlay {};

// Record lookup ignores letter case, so after a restart "Jam" can be offered the record of "jam".
// It must refuse it, log an error and use a record of its own; otherwise its save at (2, 2) would
// overwrite the (1, 1) of "jam". The second visit starts from a file written by a restarted run,
// where such an overwrite would show.
TEST_F(ObjectSaveCase, IdsDifferingOnlyInLetterCaseDoNotShareARecord) {
    Load("object_case");
    Obj("jam").RootTransform().SetAnchoredPosition({1, 1});
    Obj("Jam").RootTransform().SetAnchoredPosition({2, 2});
    PressKey('s');
    for (int visit = 0; visit < 2; ++visit) {
        Restart("object_case");
        EXPECT_EQ(Obj("jam").RootTransform().AnchoredPosition(), (Vec2{1, 1}));
        EXPECT_NE(Obj("jam").ObjectData(), Obj("Jam").ObjectData());
        Obj("Jam").RootTransform().SetAnchoredPosition({2, 2});
        PressKey('s');
    }
    EXPECT_TRUE(LogHas(Platform::LogLevel::Error, "ptd object Jam finds the saved record of jam"));
}

// Saved values that do not fit leave the authored state.
struct BadRecordCase {
    const char* name;
    std::vector<Pavrel::Pretend::KVData> pairs;
    // The position and activity expected after the load; (0, 200) and true are the topping's
    // authored state.
    Vec2 position;
    bool active;
};
// GoogleTest finds this by argument lookup and prints the case name instead of raw bytes.
void PrintTo(const BadRecordCase& c, std::ostream* os) { *os << c.name; }
class ObjectBadRecord : public ObjectSave, public ::testing::WithParamInterface<BadRecordCase> {};

// OnLoad gets the record directly, without a file. No case may move the topping out of Main, since
// the named parent is either unknown or lacks the area.
TEST_P(ObjectBadRecord, LoadsWhatFitsAndKeepsTheRest) {
    auto record = std::make_shared<SaveObjectData>("topping");
    for (const auto& pair : GetParam().pairs) record->AddPair(pair);
    Obj("topping").OnLoad(record);
    EXPECT_EQ(Obj("topping").RootTransform().AnchoredPosition(), GetParam().position);
    EXPECT_EQ(Comp("topping").IsActive(), GetParam().active);
    EXPECT_EQ(Obj("topping").GetNode().Parent(), &NodeAt("Canvas/Main"));
}
// x and y are taken together or not at all: "4.5" also discards a valid y of 2. For the switch,
// "yes" is no integer and leaves the probe on, whereas "2" is one and turns it off, while the
// position (-4, 9) in the same record still loads.
INSTANTIATE_TEST_SUITE_P(
    Records, ObjectBadRecord,
    ::testing::Values(BadRecordCase{"XWithoutY", {{"x", "4"}}, {0, 200}, true},
                      BadRecordCase{"NotAnInteger", {{"x", "4.5"}, {"y", "2"}, {"active2", "1"}}, {0, 200}, true},
                      BadRecordCase{"ActiveNotAnInteger", {{"active2", "yes"}}, {0, 200}, true},
                      BadRecordCase{"ActiveOtherInteger", {{"active2", "2"}, {"x", "-4"}, {"y", "9"}}, {-4, 9}, false},
                      BadRecordCase{"UnknownParent", {{"parent", "ghost"}, {"collider_area", "plate_area"}}, {0, 200},
                                    true},
                      BadRecordCase{"AreaThePlateLacks", {{"parent", "plate"}, {"collider_area", "rim"}}, {0, 200},
                                    true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
