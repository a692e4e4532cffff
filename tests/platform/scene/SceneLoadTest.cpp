/*
 * Loads scene files into a started engine and checks both the nodes they build and the error lines
 * they leave in the log. The fixture registers the Recorder behaviour, and tests look nodes up by
 * path and read the fields the loader filled in. Some scenes come from the test data; others are
 * written into the temporary storage folder when a test needs odd or very large input. The common
 * rule under test is that a faulty item costs only itself: it is logged with its path, its field
 * keeps the default or the template's value, and the load still returns true. A file that is
 * missing or cannot be parsed makes the load return false and leaves the active scene in place.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/scene/Node.h"
#include "platform/scene/SceneFields.h"
#include "platform/scene/SceneLibrary.h"
#include "tests/common/TestEngine.h"
#include "tests/platform/scene/TestBehaviours.h"

using namespace Platform;
using Testing::Recorder;

namespace {
class SceneLoad : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The type must be known before a scene is loaded, or its entries would be reported as an
        // unknown behaviour type.
        Testing::RegisterTestBehaviours();
        // The call list is one static shared by the whole process, so calls noted by earlier tests
        // have to be dropped here.
        Testing::Calls().clear();
        StartEngine(TestData("platform"));
    }
    Recorder* RecorderAt(std::string_view path) {
        Node* n = m_engine->ActiveScene().Find(path);
        // Null stands for a missing node as well as for a node without a Recorder. Tests that
        // dereference the result at once rely on the scene holding both.
        return n ? n->GetBehaviour<Recorder>() : nullptr;
    }
};
}  // namespace

TEST_F(SceneLoad, ReadsEveryFieldKindAndResolvesReferences) {
    ASSERT_TRUE(m_engine->LoadSceneNow("first"));
    EXPECT_EQ(m_engine->ActiveScene().BuildIndex(), 0);
    Recorder* a = RecorderAt("Canvas/a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->m_number, 7);
    EXPECT_EQ(a->m_label, "hello");
    EXPECT_EQ(a->m_mood, Testing::Mood::Sleepy);
    EXPECT_EQ(a->m_offset, (Vec2{1, 2}));
    EXPECT_EQ(a->m_tint, (Color{0.5f, 0.25f, 1, 1}));
    EXPECT_EQ(a->m_payload.m_count, 3);
    ASSERT_EQ(a->m_list.size(), 2u);
    EXPECT_EQ(a->m_list[0].m_eventId, "x");
    EXPECT_EQ(a->m_list[1].m_count, 2);
    EXPECT_EQ(a->m_target.Get(), m_engine->ActiveScene().Find("Canvas/b"));
    // Both references are compared by address: m_target has to be the node itself, m_peer the
    // Recorder that sits on that same node.
    EXPECT_EQ(a->m_peer.Get(), RecorderAt("Canvas/b"));
    EXPECT_FLOAT_EQ(a->m_speed, 1.5f);  // not authored: the class default

    Node* node = m_engine->ActiveScene().Find("Canvas/a");
    // The alpha is the eight-bit value 128 of 255, about 0.502, so a loader that produced 0.5
    // would fail here.
    EXPECT_FLOAT_EQ(node->image->color.a, 128.0f / 255.0f);
    EXPECT_FALSE(node->image->catchesPointer);
    EXPECT_EQ(node->GetRect().SizeDelta(), (Vec2{100, 50}));
    EXPECT_FALSE(LogHas(LogLevel::Error, ""));
}

TEST_F(SceneLoad, TemplatesAreIncludedAndMergedIntoNodes) {
    ASSERT_TRUE(m_engine->LoadSceneNow("first"));
    EXPECT_NE(m_engine->ActiveScene().Find("Keeper"), nullptr);
    Node* button = m_engine->ActiveScene().Find("Canvas/button");
    ASSERT_NE(button, nullptr);
    // 300 x 120 is the template's own size: DeepValuesAreNotMergedIntoTemplates gets the same
    // numbers for a node whose own rect is refused.
    EXPECT_EQ(button->GetRect().SizeDelta(), (Vec2{300, 120}));
    EXPECT_EQ(button->GetRect().AnchoredPosition(), (Vec2{0, -100}));
    EXPECT_TRUE(button->relay.has_value());
    EXPECT_EQ(button->Find("Label")->text->text, "Play");
}

TEST_F(SceneLoad, FaultyItemsAreNamedAndSkippedAndTheRestLoads) {
    ASSERT_TRUE(m_engine->LoadSceneFileNow(TestData("platform/scenes/faulty.json")));
    const Scene& s = m_engine->ActiveScene();
    // A scene opened by its file path gets -1 here, while "first", loaded by name, has build index
    // 0.
    EXPECT_EQ(s.BuildIndex(), -1);

    EXPECT_TRUE(LogHas(LogLevel::Error, "faulty.json: Root/wrongType: Recorder.m_number: expected a whole number"));
    EXPECT_EQ(RecorderAt("Root/wrongType")->m_label, "kept");
    // The refused value leaves the class default of 0, and m_label beside it is still read.
    EXPECT_EQ(RecorderAt("Root/wrongType")->m_number, 0);

    EXPECT_TRUE(LogHas(LogLevel::Error, "faulty.json: Root/unknownType: behaviours[0]: unknown behaviour type \"NoSuchBehaviour\""));
    // Entry 0 is dropped, so the one behaviour left comes from a later entry: the loader went on
    // past the bad one.
    EXPECT_EQ(s.Find("Root/unknownType")->Behaviours().size(), 1u);

    EXPECT_TRUE(LogHas(LogLevel::Error, "Root/badRef: Recorder.m_target: no node \"Root/nowhere\""));
    EXPECT_TRUE(LogHas(LogLevel::Error, "Root/badRef: Recorder.m_peer: no "));
    // A reference that finds nothing stays empty, which a Ref reports as false.
    EXPECT_FALSE(RecorderAt("Root/badRef")->m_target);

    EXPECT_TRUE(LogHas(LogLevel::Error, "Root/typo: colour: no such field"));
    EXPECT_TRUE(LogHas(LogLevel::Error, "Root/typo: rect.sizeDelta: expected 2 to 2 numbers"));
    EXPECT_TRUE(LogHas(LogLevel::Error, "Root/missingTemplate: template: no such template"));
    EXPECT_TRUE(LogHas(LogLevel::Error, "a node must be an object"));
    // The last check is on a sound node, to show that the faults around it did not end the load.
    EXPECT_EQ(RecorderAt("Root/fine")->m_number, 1);
}

TEST_F(SceneLoad, MissingOrBrokenFilesKeepTheCurrentScene) {
    ASSERT_TRUE(m_engine->LoadSceneNow("second"));
    EXPECT_FALSE(m_engine->LoadSceneNow("nowhere"));
    const auto broken = m_storage.Path() / "broken.json";
    // The text breaks off where a value should follow, so parsing fails before any node can be
    // built.
    std::ofstream(broken) << "{ \"nodes\": [ { \"name\": ";
    EXPECT_FALSE(m_engine->LoadSceneFileNow(broken));
    EXPECT_TRUE(LogHas(LogLevel::Error, "is not valid JSON"));
    // "second" was loaded first so that there is a scene to lose: its name shows that neither
    // failed load replaced it.
    EXPECT_EQ(m_engine->ActiveScene().Name(), "second");
}

TEST_F(SceneLoad, HostileNestingIsRefused) {
    std::string nodes = "{\"name\":\"n\"}";
    // Each turn wraps the text so far in one more parent, which gives 201 nodes inside one
    // another.
    for (int i = 0; i < 200; ++i) nodes = "{\"name\":\"n\",\"children\":[" + nodes + "]}";
    const auto file = m_storage.Path() / "deep.json";
    std::ofstream(file) << "{\"nodes\":[" << nodes << "]}";
    // Too much nesting is an error line and not a failed load, so the result is still true.
    EXPECT_TRUE(m_engine->LoadSceneFileNow(file));
    EXPECT_TRUE(LogHas(LogLevel::Error, "nodes nest too deep"));
}

// Values of the wrong JSON type where the loader reads names, types and flags,
// and numbers beyond single precision, are error lines; the scene plays on.
TEST_F(SceneLoad, MistypedNamesTypesAndHugeNumbersAreErrorLines) {
    ASSERT_TRUE(m_engine->LoadSceneFileNow(TestData("platform/scenes/hostile.json")));
    const Scene& s = m_engine->ActiveScene();
    // The file's own "scene" value is a number and is refused, yet the scene still has a name, the
    // same as the file's without its extension.
    EXPECT_EQ(s.Name(), "hostile");
    EXPECT_TRUE(LogHas(LogLevel::Error, "hostile.json: (scene): scene: expected a string, found number"));
    EXPECT_TRUE(LogHas(LogLevel::Error, "hostile.json: Root/Node: name: expected a string"));
    EXPECT_EQ(RecorderAt("Root/Node")->m_label, "numberName");
    EXPECT_TRUE(LogHas(LogLevel::Error, "Root/badType: behaviours[0]: a behaviour must be an object with a \"type\" string"));
    EXPECT_EQ(RecorderAt("Root/badType")->m_label, "kept");
    EXPECT_TRUE(LogHas(LogLevel::Error, "Root/native: image.nativeSize: expected true or false"));
    EXPECT_TRUE(LogHas(LogLevel::Error, "Root/huge: rect.localScale: number out of range"));
    EXPECT_TRUE(LogHas(LogLevel::Error, "Root/huge: rect.rotation: number out of range"));
    EXPECT_TRUE(LogHas(LogLevel::Error, "Root/huge: Recorder.m_speed: number out of range"));
    // A number that does not fit a float is dropped, not turned into infinity: m_speed keeps its
    // class default of 1.5, and the scale below stays at 1, 1, 1.
    EXPECT_FLOAT_EQ(RecorderAt("Root/huge")->m_speed, 1.5f);
    EXPECT_EQ(s.Find("Root/huge")->GetRect().LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(RecorderAt("Root/after")->m_number, 2);
}

// An enumeration given by number or name: only a member is taken; anything else
// is an error line and the field keeps its default.
struct EnumCase {
    // Raw JSON text, pasted into the file as it stands. A string value therefore carries its own
    // quotes, as in "\"Busy\"".
    const char* value;
    Testing::Mood mood;
    bool error;
};
class EnumValue : public SceneLoad, public ::testing::WithParamInterface<EnumCase> {};

TEST_P(EnumValue, IsAMemberOrAnErrorLine) {
    const auto file = m_storage.Path() / "enum.json";
    std::ofstream(file) << R"({"scene": "enum", "nodes": [{"name": "Root", "behaviours": [)"
                        << R"({"type": "Recorder", "m_label": "kept", "m_mood": )" << GetParam().value << "}]}]}";
    ASSERT_TRUE(m_engine->LoadSceneFileNow(file));
    EXPECT_EQ(RecorderAt("Root")->m_mood, GetParam().mood);
    // Calm is both the default and the result of a refused value, so the label is checked too: it
    // shows that the behaviour was read at all.
    EXPECT_EQ(RecorderAt("Root")->m_label, "kept");
    // Compared for equality, so a valid value must also leave no error line about the field.
    EXPECT_EQ(LogHas(LogLevel::Error, "enum.json: Root: Recorder.m_mood: "), GetParam().error);
}

// The members count from 0, so 2 is the last valid number, and -1 and 3 are the nearest ones
// outside. 2147483648 is one more than a signed 32-bit integer holds and must not wrap into range;
// 1.5 must not be rounded to a member.
INSTANTIATE_TEST_SUITE_P(Values, EnumValue,
                         ::testing::Values(EnumCase{"2", Testing::Mood::Sleepy, false},
                                           EnumCase{"\"Busy\"", Testing::Mood::Busy, false},
                                           EnumCase{"-1", Testing::Mood::Calm, true},
                                           EnumCase{"3", Testing::Mood::Calm, true},
                                           EnumCase{"2147483648", Testing::Mood::Calm, true},
                                           EnumCase{"\"\"", Testing::Mood::Calm, true},
                                           EnumCase{"1.5", Testing::Mood::Calm, true}));

TEST_F(SceneLoad, ALabelIsCutToItsLengthAndFontSizeBounds) {
    ASSERT_TRUE(m_engine->LoadSceneFileNow(TestData("platform/scenes/hostile.json")));
    const TextLabel& label = *m_engine->ActiveScene().Find("Root/long")->text;
    EXPECT_TRUE(LogHas(LogLevel::Error, "Root/long: text: text longer than 1024 bytes: cut"));
    EXPECT_TRUE(LogHas(LogLevel::Error, "font size above 512"));
    EXPECT_LE(label.text.size(), TextLabel::kMaxTextBytes);
    // The cut may not split a character. A UTF-8 character has at most 4 bytes, so at most 3 are
    // given up beyond the limit: the size lies between 1021 and 1024.
    EXPECT_GE(label.text.size(), TextLabel::kMaxTextBytes - 3);
    // \xC3\xA9 is one two-byte character. The endings allowed are the whole character or a plain
    // letter before it; a text ending in \xC3 alone would match none of them.
    EXPECT_TRUE(label.text.ends_with("ab\xC3\xA9") || label.text.ends_with("a") || label.text.ends_with("ab"));
    // A size above the bound is lowered to the bound, not replaced by a default.
    EXPECT_EQ(label.fontSize, TextLabel::kMaxFontSize);
}

TEST_F(SceneLoad, TemplateCyclesAreRefusedWithTheirChain) {
    ASSERT_TRUE(m_engine->LoadSceneFileNow(TestData("platform/scenes/cycles.json")));
    const Scene& s = m_engine->ActiveScene();
    // The chain lists the templates in the order they were entered and ends with the one that was
    // already open, which closes the circle.
    EXPECT_TRUE(LogHas(LogLevel::Error, "template: template cycle loop_a -> loop_b -> loop_a"));
    EXPECT_TRUE(LogHas(LogLevel::Error, "template: template cycle itself -> itself"));
    ASSERT_NE(s.Find("Root/loop"), nullptr);
    // Only the inclusion that closes the circle is refused; the node that started it is still
    // built, with its children.
    EXPECT_EQ(s.Find("Root/loop")->ChildCount(), 2u);
    EXPECT_EQ(RecorderAt("Root/after")->m_number, 3);
}

TEST_F(SceneLoad, ExpansionStopsAtTheNodeBound) {
    ASSERT_TRUE(m_engine->LoadSceneFileNow(TestData("platform/scenes/fan.json")));
    EXPECT_TRUE(LogHas(LogLevel::Error, "more than 100000 nodes: the rest is not built"));
    size_t count = 0;
    // Walks the tree with its own stack instead of recursion, counting Root and its descendants. A
    // node's children are pushed after it is popped, so each node is counted once.
    std::vector<const Node*> open{m_engine->ActiveScene().Find("Root")};
    while (!open.empty()) {
        const Node* n = open.back();
        open.pop_back();
        ++count;
        for (const auto& c : n->Children()) open.push_back(c.get());
    }
    // An upper limit is enough here, since the count starts at Root and leaves out nodes elsewhere
    // in the scene.
    EXPECT_LE(count, LoadContext::kMaxNodes);
}

// A value nested far deeper than any node tree, on a node that merges a template:
// that field is refused, the node is built.
TEST_F(SceneLoad, DeepValuesAreNotMergedIntoTemplates) {
    std::string deep;
    // The brackets balance, so the file is valid JSON and the refusal has to come from the depth
    // of the value.
    for (int i = 0; i < 60000; ++i) deep += "[";
    for (int i = 0; i < 60000; ++i) deep += "]";
    const auto file = m_storage.Path() / "deepvalue.json";
    std::ofstream(file) << R"({"nodes":[{"name":"b","template":"button","rect":)" << deep << "}]}";
    ASSERT_TRUE(m_engine->LoadSceneFileNow(file));
    EXPECT_TRUE(LogHas(LogLevel::Error, "b: rect: nests too deep"));
    ASSERT_NE(m_engine->ActiveScene().Find("b/Label"), nullptr);
    // With the node's rect refused, the template's size stays in force, and b/Label shows that the
    // template's children were built too.
    EXPECT_EQ(m_engine->ActiveScene().Find("b")->GetRect().SizeDelta(), (Vec2{300, 120}));
}

// One template, its nodes and behaviours changed by path where it is used.
TEST_F(SceneLoad, OverridesMergeOverTheTemplatesNodesByPath) {
    const auto file = m_storage.Path() / "overrides.json";
    // A key before "#" is the path of a node inside the template, and the part after it names a
    // behaviour on that node; "#Recorder" with no path means the template's root. The last three
    // entries are each wrong in another way: a path that does not exist, a node without a
    // Recorder, and a value that is no object.
    std::ofstream(file) << R"({"nodes":[{"name":"p","template":"panel","overrides":{
        "Row/Label":{"text":{"text":"b"}}, "Row/Label#Recorder":{"m_number":5}, "#Recorder":{"m_label":"root"},
        "Row/Nowhere":{"active":false}, "Row#Recorder":{"m_number":9}, "Other":3}}]})";
    ASSERT_TRUE(m_engine->LoadSceneFileNow(file));
    EXPECT_EQ(m_engine->ActiveScene().Find("p/Row/Label")->text->text, "b");
    EXPECT_EQ(RecorderAt("p/Row/Label")->m_number, 5);
    // The override of this Recorder gave only m_number, so the label is still the template's:
    // fields are merged one by one, not the behaviour replaced whole. The root's m_number below
    // shows the same the other way round.
    EXPECT_EQ(RecorderAt("p/Row/Label")->m_label, "x");
    EXPECT_EQ(RecorderAt("p")->m_label, "root");
    EXPECT_EQ(RecorderAt("p")->m_number, 1);
    EXPECT_TRUE(LogHas(LogLevel::Error, "p: overrides.Row/Nowhere: no such node or behaviour in the template"));
    EXPECT_TRUE(LogHas(LogLevel::Error, "p: overrides.Row#Recorder: no such node or behaviour in the template"));
    EXPECT_TRUE(LogHas(LogLevel::Error, "p: overrides.Other: expected an object"));
    // "Other" does exist in the template; its bad override is dropped and the node is built
    // unchanged.
    EXPECT_EQ(m_engine->ActiveScene().Find("p/Other")->GetRect().SizeDelta(), (Vec2{10, 10}));
}
