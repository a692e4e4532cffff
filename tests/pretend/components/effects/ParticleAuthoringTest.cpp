/*
 * Builds small scenes in JSON, each with one particle controller whose fields are altered, and
 * checks how the controller judges them when the scene starts. Each case's JSON fragment is merged
 * over working defaults, written to the storage folder and loaded like any scene file. Faulty
 * settings must give a single error line and leave the effect hidden while a second, unaltered
 * controller still plays. Unusual but accepted settings must start without an error and keep their
 * particles at usable positions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/support/Log.h"
#include "tests/pretend/ScenePlay.h"

using nlohmann::json;

namespace {

// A scene with a faulty controller "fx" beside a sound one, "ok"; both start on
// "go" from "sender".
struct FaultCase {
    // Used as the test's suffix, so it must be unique within its suite and made of letters, digits
    // or underscores.
    const char* name;
    // merged over fx's controller
    const char* fields;
    // the field the error line names
    const char* field;
    // a fragment of the error line
    const char* what;
    // fx's template: an image, or none
    bool templateHasImage = true;
};
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

// Returns a working controller with the case's fields laid over it. A merge patch replaces arrays
// whole and removes fields set to null, so {"m_sprites": []} leaves no sprites, while {"m_total":
// 0} changes that one value and keeps the rest.
json Controller(const std::string& node, const json& over) {
    json c = {{"type", "PtdParticleController"},
              {"m_type", "Splash"},
              {"m_sprites", {"effects/splash_drop", "effects/dust_puff"}},
              {"m_template", "Canvas/Main/" + node + "/tpl"},
              {"m_onStartParticleEv", {{"m_type", "Global"}, {"m_eventId", "go"}, {"m_senderId", "sender"}}},
              {"m_total", 4}};
    c.merge_patch(over);
    return c;
}

// A bare node with nothing but a size, for m_area to point at.
json Area(const char* name, float w, float h) { return {{"name", name}, {"rect", {{"sizeDelta", {w, h}}}}}; }

// Puts the whole scene together. The paths used by the controllers and the starter are spelled out
// as text, so renaming a node here means changing them too.
json Scene(const FaultCase& fault) {
    json tpl = {{"name", "tpl"}, {"rect", {{"sizeDelta", {20, 20}}}}};
    // Without an image the template node still exists, which separates "has no image" from a
    // template that is not found.
    if (fault.templateHasImage) tpl["image"] = {{"sprite", "effects/splash_drop"}};
    // The three areas are always present and only matter when a case names one in m_area: "flat"
    // has no size, "low" is one unit short of the 30 that confetti needs, and "vast" is far beyond
    // the range of a 32-bit integer.
    json fx = {{"name", "fx"},
               {"rect", {{"sizeDelta", {200, 200}}}},
               {"behaviours", {{{"type", "PtdObject"}}, Controller("fx", json::parse(fault.fields))}},
               {"children",
                {tpl, Area("flat", 0, 0), Area("low", 200, 29), Area("vast", 1e30f, 1e30f)}}};
    // Takes the defaults unpatched, so it must start on the same event whatever is wrong with fx.
    json ok = {{"name", "ok"},
               {"rect", {{"sizeDelta", {200, 200}}}},
               {"behaviours", {{{"type", "PtdObject"}}, Controller("ok", json::object())}},
               {"children", {{{"name", "tpl"}, {"image", {{"sprite", "effects/splash_drop"}}}}}}};
    // The probe's label "sender" is what the tests look up to send from, and the object's name
    // matches the m_senderId that both controllers listen for.
    json sender = {
        {"name", "sender"},
        {"behaviours", {{{"type", "PtdObject"}}, {{"type", "ProbeComponent"}, {"m_label", "sender"}}}}};
    json game = {{"name", "Game"},
                 {"behaviours",
                  {{{"type", "PtdGameController"},
                    {"m_screenId", "fault"},
                    {"m_mainScreen", "Canvas/Main"},
                    {"m_objectRoot", "Canvas/Main"},
                    {"m_layerGroup", "Canvas/Main"}}}}};
    json main = {{"name", "Main"}, {"children", {sender, fx, ok}}};
    json canvas = {{"name", "Canvas"},
                   {"behaviours", {{{"type", "SceneStarter"}, {"m_sceneControllerObjs", {"Canvas/Game"}}}}},
                   {"children", {game, main}}};
    return {{"scene", "fault"}, {"include", {"engine_root"}}, {"nodes", {canvas}}};
}

class FaultyController : public PretendTesting::ScenePlay, public ::testing::WithParamInterface<FaultCase> {};

// Start-up must log the fault once, with the node, the field and the reason in the same line. The
// start event is sent afterwards, to show that the rejected controller ignores it while its
// neighbour reacts.
TEST_P(FaultyController, IsOneErrorLineAndDoesNothingWhileTheSceneGoesOn) {
    const auto file = m_storage.Path() / "fault.json";
    std::ofstream(file) << Scene(GetParam()).dump();
    StartEngine();
    ASSERT_TRUE(m_engine->LoadSceneFileNow(file));
    RunFrames(1);

    // Counted as well as inspected: with no error line the checks in the loop would never run, and
    // a second line would mean the fault is reported twice.
    size_t errors = 0;
    for (const Platform::LogLine& line : Platform::Log::Lines()) {
        // only the scene's own lines: the system templates name layers this test does not link
        if (line.level != Platform::LogLevel::Error || line.text.find("Canvas/") == std::string::npos) continue;
        ++errors;
        EXPECT_NE(line.text.find("Canvas/Main/fx"), std::string::npos) << line.text;
        EXPECT_NE(line.text.find(GetParam().field), std::string::npos) << line.text;
        EXPECT_NE(line.text.find(GetParam().what), std::string::npos) << line.text;
    }
    EXPECT_EQ(errors, 1u);

    Comp<PretendTesting::ProbeComponent>("sender").Send(Pavrel::Pretend::BaseSenderEv("sender", "go"));
    // Half a second, short enough that the sound effect is still running when it is checked.
    RunFrames(30);
    EXPECT_FALSE(m_engine->ActiveScene().Find("Canvas/Main/fx")->ActiveSelf()) << "the effect does nothing";
    EXPECT_TRUE(m_engine->ActiveScene().Find("Canvas/Main/ok")->ActiveSelf()) << "the scene plays on";
}

// The limits are tested just outside the range: 0 and 4097 for 1..4096, and an area 29 units tall
// where 30 are needed. Two sprites have the indices 0..1, so a selection ending at 2 is one too
// far. "Canvas/Main" is fx's parent, so using it as a template would mean copying the controller
// itself. Circular fails because the plain template carries no motion.
INSTANTIATE_TEST_SUITE_P(
    Particles, FaultyController,
    ::testing::Values(FaultCase{"NoTemplate", R"({"m_template": ""})", "m_template", "no particle template"},
                      FaultCase{"TemplateWithoutImage", "{}", "m_template", "has no image", false},
                      FaultCase{"TemplateHoldingTheController", R"({"m_template": "Canvas/Main"})",
                                "m_template", "holds the controller"},
                      FaultCase{"NoSprites", R"({"m_sprites": []})", "m_sprites", "no sprites"},
                      FaultCase{"NoParticles", R"({"m_total": 0})", "m_total", "outside 1..4096"},
                      FaultCase{"TooManyParticles", R"({"m_total": 4097})", "m_total", "outside 1..4096"},
                      FaultCase{"LimitBeyondTheSprites",
                                R"({"m_limitSpriteSelectionEvs": [{"m_limitStart": 1, "m_limitEnd": 2}]})",
                                "m_limitSpriteSelectionEvs[0]", "not inside the sprites 0..1"},
                      FaultCase{"ConfettiAreaTooLow", R"({"m_type": "Confetti", "m_area": "Canvas/Main/fx/low"})",
                                "m_area", "at least 30 units tall"},
                      FaultCase{"NoMotionForTheType", R"({"m_type": "Circular"})", "m_template",
                                "needs a template that carries one"}),
    [](const auto& info) { return std::string(info.param.name); });

// Authoring the controller takes: fewer colours than sprites (the first ones are
// coloured), an area of no size where the type reads none, and an area beyond
// what an integer holds.
class SoundController : public PretendTesting::ScenePlay, public ::testing::WithParamInterface<FaultCase> {};

// The empty field and reason of these cases are not read; what counts is that no error names fx
// and that the start event sets it going.
TEST_P(SoundController, PlaysWithoutAnErrorLine) {
    const auto file = m_storage.Path() / "fault.json";
    std::ofstream(file) << Scene(GetParam()).dump();
    StartEngine();
    ASSERT_TRUE(m_engine->LoadSceneFileNow(file));
    RunFrames(1);
    EXPECT_FALSE(LogHas(Platform::LogLevel::Error, "Canvas/Main/fx"));
    Comp<PretendTesting::ProbeComponent>("sender").Send(Pavrel::Pretend::BaseSenderEv("sender", "go"));
    RunFrames(30);
    const Platform::Node& fx = *m_engine->ActiveScene().Find("Canvas/Main/fx");
    EXPECT_TRUE(fx.ActiveSelf()) << "the effect runs";
    // Goes over all children, so the template and the area nodes are checked along with the
    // particles.
    for (size_t i = 0; i < fx.ChildCount(); ++i) {
        // 0x1p31 is 2147483648. The comparison is also false for NaN, so a position spoilt by
        // arithmetic on the huge area fails too.
        const Platform::Vec2 at = fx.Child(i)->GetRect().AnchoredPosition();
        // within what an integer holds
        EXPECT_TRUE(std::abs(at.x) < 0x1p31f && std::abs(at.y) < 0x1p31f) << fx.Child(i)->Name();
    }
}

// One colour for two sprites must leave the second uncoloured instead of failing. Splash and dust
// must accept an area of no size, and the types given the vast area must keep positions in range
// although half its width is 5e29.
INSTANTIATE_TEST_SUITE_P(
    Particles, SoundController,
    ::testing::Values(FaultCase{"FewerColoursThanSprites", R"({"m_colors": [[1, 0, 0, 1]]})", "", ""},
                      FaultCase{"SplashInNoArea", R"({"m_area": "Canvas/Main/fx/flat"})", "", ""},
                      FaultCase{"DustInNoArea", R"({"m_type": "Dust", "m_area": "Canvas/Main/fx/flat"})", "", ""},
                      FaultCase{"DustInAVastArea", R"({"m_type": "Dust", "m_area": "Canvas/Main/fx/vast"})", "", ""},
                      FaultCase{"TwinkleInAVastArea", R"({"m_type": "Twinkle", "m_area": "Canvas/Main/fx/vast"})",
                                "", ""},
                      FaultCase{"ConfettiInAVastArea", R"({"m_type": "Confetti", "m_area": "Canvas/Main/fx/vast"})",
                                "", ""},
                      FaultCase{"SpreadInAVastArea", R"({"m_type": "Spread", "m_area": "Canvas/Main/fx/vast"})",
                                "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
