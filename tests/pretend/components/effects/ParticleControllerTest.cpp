/*
 * Plays the particle controllers of one fixture scene and checks their timing, looping,
 * restarting, colouring and flight. A test sends a named event from the "sender" probe, runs
 * frames and watches three things: whether the controller's node is active, the state of its
 * particle children, and how many "PARTICLE DONE" lines the log holds. Those lines carry no
 * controller name and add up over the run, so tests compare them with a count taken earlier.
 * Durations are counted in frames, 60 to the second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/support/Log.h"
#include "tests/pretend/ScenePlay.h"

using Platform::LogLevel;
using Platform::Node;

namespace {

// The particle controllers of EffectsScene.json, each started by "go_<name>"
// and stopped by "stop_<name>" from "sender".
class ParticlePlay : public PretendTesting::ScenePlay {
protected:
    void SetUp() override {
        ScenePlay::SetUp();
        Load("EffectsScene");
    }

    // The event is handled within the call: several tests check a controller or the log right
    // after it, without running a frame.
    void Send(const std::string& eventId) const {
        Comp<PretendTesting::ProbeComponent>("sender").Send(Pavrel::Pretend::BaseSenderEv("sender", eventId));
    }
    Node& Controller(const std::string& name) const { return NodeAt("Canvas/Main/" + name); }
    // The controller's children named "particle<i>", in child order.
    std::vector<Node*> Particles(const std::string& name) const {
        // The pointers belong to the scene, so they hold only while it is loaded. The name filter
        // leaves out other children of the controller.
        std::vector<Node*> out;
        for (const auto& child : Controller(name).Children())
            if (child->Name().starts_with("particle")) out.push_back(child.get());
        return out;
    }
    // Counts active nodes, not visible ones: a looping particle that waits at alpha 0 is included.
    int ActiveParticles(const std::string& name) const {
        int n = 0;
        for (Node* p : Particles(name)) n += p->ActiveSelf() ? 1 : 0;
        return n;
    }
    static size_t DoneLines() {
        size_t n = 0;
        for (const Platform::LogLine& line : Platform::Log::Lines())
            n += line.level == LogLevel::Info && line.text == "PARTICLE DONE" ? 1 : 0;
        return n;
    }
    // Runs frames until the controller's node is hidden again (at most `limit`).
    int RunUntilIdle(const std::string& name, int limit = 900) {
        // Gives 0 when the controller is idle already, and `limit` when it never stops, so callers
        // that care check the node or the number afterwards.
        int frames = 0;
        while (Controller(name).ActiveSelf() && frames < limit) {
            RunFrames(1);
            ++frames;
        }
        return frames;
    }
};

struct TypeCase {
    const char* name;
    int total;
};
void PrintTo(const TypeCase& c, std::ostream* out) { *out << c.name; }

class EveryType : public ParticlePlay, public ::testing::WithParamInterface<TypeCase> {};

// Follows one run from hidden to hidden. The particles exist before the start, inactive and
// ignoring the pointer, and the same nodes must be inactive and transparent at the end.
TEST_P(EveryType, RunsOnceFromItsStartEventAndReturnsEveryParticleToIdle) {
    const std::string name = GetParam().name;
    const std::vector<Node*> particles = Particles(name);
    ASSERT_EQ(particles.size(), size_t(GetParam().total));
    for (size_t i = 0; i < particles.size(); ++i) {
        EXPECT_EQ(particles[i]->Name(), "particle" + std::to_string(i));
        EXPECT_FALSE(particles[i]->ActiveSelf());
        EXPECT_FALSE(particles[i]->image->catchesPointer);
    }
    EXPECT_FALSE(Controller(name).ActiveSelf()) << "hidden until started";

    const size_t before = DoneLines();
    Send("go_" + name);
    EXPECT_TRUE(Controller(name).ActiveSelf());
    int mostShown = 0;
    // At most 900 frames, 15 seconds; a controller still active by then fails the check after the
    // loop.
    for (int f = 0; f < 900 && Controller(name).ActiveSelf(); ++f) {
        RunFrames(1);
        mostShown = std::max(mostShown, ActiveParticles(name));
    }
    EXPECT_GT(mostShown, 0) << "something was seen";
    EXPECT_FALSE(Controller(name).ActiveSelf()) << "ran out";
    EXPECT_EQ(DoneLines(), before + 1);
    for (Node* p : particles) {
        EXPECT_FALSE(p->ActiveSelf()) << p->Name();
        EXPECT_LE(p->image->color.a, 0.0f) << p->Name() << " faded out";
    }
    // Another second, to catch a particle that reports its end late and would add a second line.
    RunFrames(60);
    EXPECT_EQ(DoneLines(), before + 1) << "done once";
}

INSTANTIATE_TEST_SUITE_P(Particles, EveryType,
                         ::testing::Values(TypeCase{"confetti", 6}, TypeCase{"dust", 6},
                                           TypeCase{"splash", 6}, TypeCase{"spread", 6},
                                           TypeCase{"twinkle", 6}, TypeCase{"fallen", 3}));

// How long each particle is on show: the visible-time timer plus the fade-out
// (dust and splash fade at 4 per second, a quarter of a second).
struct VisibleCase {
    // The second counts a particle may stay for; each particle has to match one of them.
    const char* name;
    std::vector<int> seconds;
};
void PrintTo(const VisibleCase& c, std::ostream* out) { *out << c.name; }

class VisibleTime : public ParticlePlay, public ::testing::WithParamInterface<VisibleCase> {};

TEST_P(VisibleTime, IsWholeSecondsAndAQuarterOfFade) {
    const std::string name = GetParam().name;
    const std::vector<Node*> particles = Particles(name);
    std::vector<int> shown(particles.size(), 0);
    Send("go_" + name);
    while (Controller(name).ActiveSelf()) {
        RunFrames(1);
        for (size_t i = 0; i < particles.size(); ++i) shown[i] += particles[i]->ActiveSelf() ? 1 : 0;
        ASSERT_LT(DoneLines(), 10u);
    }
    for (size_t i = 0; i < particles.size(); ++i) {
        bool fits = false;
        // One second of show plus the quarter second of fade is 60 + 15 = 75 frames, two seconds
        // 135 and three 195. Two frames of slack allow for the ticks on which a particle appears
        // and goes.
        for (int s : GetParam().seconds) fits = fits || std::abs(shown[i] - (60 * s + 15)) <= 2;
        EXPECT_TRUE(fits) << particles[i]->Name() << " was shown " << shown[i] << " frames";
    }
}

INSTANTIATE_TEST_SUITE_P(Particles, VisibleTime,
                         ::testing::Values(VisibleCase{"splash", {1}}, VisibleCase{"dust", {1, 2, 3}}));

TEST_F(ParticlePlay, TwinklesBlinkOncePerTickNotPerSecond) {
    // 0.11 alpha per tick up to full and back: about twenty ticks on show
    const std::vector<Node*> particles = Particles("twinkle");
    // Full alpha takes 1 / 0.11, so ten ticks, and the way back as many. A rate per second would
    // need about nine seconds for the rise alone, far outside the 18 to 23 frames allowed.
    std::vector<int> shown(particles.size(), 0);
    std::vector<float> brightest(particles.size(), 0.0f);
    Send("go_twinkle");
    while (Controller("twinkle").ActiveSelf()) {
        RunFrames(1);
        for (size_t i = 0; i < particles.size(); ++i) {
            // An inactive particle is waiting or finished, and its alpha must not count towards
            // the brightest value.
            if (!particles[i]->ActiveSelf()) continue;
            ++shown[i];
            brightest[i] = std::max(brightest[i], particles[i]->image->color.a);
        }
    }
    for (size_t i = 0; i < particles.size(); ++i) {
        EXPECT_GE(shown[i], 18) << particles[i]->Name();
        EXPECT_LE(shown[i], 23) << particles[i]->Name();
        EXPECT_GE(brightest[i], 1.0f) << particles[i]->Name();
    }
}

TEST_F(ParticlePlay, ShowDelayIsInHundredthsOfASecond) {
    // confetti's default [1, 1] is 0.01 s; "delayed" has an override of [200, 201)
    Send("go_confetti");
    Send("go_delayed");
    // One frame lasts about 0.017 s, already longer than confetti's 0.01 s delay.
    RunFrames(1);
    EXPECT_EQ(ActiveParticles("confetti"), 6);
    // 118 frames in all, about 1.97 s: just short of the 2 s delay.
    RunFrames(117);
    EXPECT_EQ(ActiveParticles("delayed"), 0);
    for (Node* p : Particles("delayed")) EXPECT_EQ(p->image->color.a, 0.0f);
    // Now 121 frames, about 2.02 s, so the delay has run out for all five particles.
    RunFrames(3);
    EXPECT_EQ(ActiveParticles("delayed"), 5);
}

TEST_F(ParticlePlay, AStopEventLetsALoopingEffectRunOutAndReportDoneOnce) {
    const size_t before = DoneLines();
    Send("go_looper");
    // dust shows for 1 to 3 s: in 8 s every particle has faded in again; a looping
    // particle stays active and waits at alpha 0
    std::vector<int> shows(4, 0);
    // Both lists are sized for the looper's four particles and must follow the fixture if that
    // number changes.
    std::vector<bool> was(4, false);
    const std::vector<Node*> particles = Particles("looper");
    for (int f = 0; f < 480; ++f) {
        RunFrames(1);
        for (size_t i = 0; i < particles.size(); ++i) {
            const bool visible = particles[i]->ActiveSelf() && particles[i]->image->color.a > 0.0f;
            // Counts the change from unseen to seen, not the frames on show. The first appearance
            // counts too, so two means the particle came back at least once.
            if (visible && !was[i]) ++shows[i];
            was[i] = visible;
        }
    }
    for (size_t i = 0; i < shows.size(); ++i) EXPECT_GE(shows[i], 2) << particles[i]->Name() << " loops";
    EXPECT_TRUE(Controller("looper").ActiveSelf());
    EXPECT_EQ(DoneLines(), before);

    Send("stop_looper");
    // The longest show is 3 s plus a quarter second of fade, so 4 s are enough to finish a cycle
    // but not to begin a further long one.
    EXPECT_LT(RunUntilIdle("looper"), 4 * 60) << "each particle ends after its current cycle";
    EXPECT_EQ(ActiveParticles("looper"), 0);
    EXPECT_EQ(DoneLines(), before + 1);
    RunFrames(300);
    EXPECT_EQ(DoneLines(), before + 1);
}

TEST_F(ParticlePlay, AStartEventWhileRunningIsIgnored) {
    Send("go_confetti");
    RunFrames(30);
    const Platform::Vec2 at = Particles("confetti")[0]->GetRect().AnchoredPosition();
    const size_t before = DoneLines();
    Send("go_confetti");
    // A restart would have ended the running effect and logged a line at once.
    EXPECT_EQ(DoneLines(), before);
    // No frame has run since the position was taken, so any difference could only come from a
    // reset.
    EXPECT_EQ(Particles("confetti")[0]->GetRect().AnchoredPosition(), at) << "no particle was reset";
    RunUntilIdle("confetti");
    EXPECT_EQ(DoneLines(), before + 1);
}

TEST_F(ParticlePlay, WithResetOnStartARestartEndsTheRunAndStartsAnother) {
    Send("go_resetter");
    RunFrames(20);
    const size_t before = DoneLines();
    Send("go_resetter");
    // The first of two lines: the restart itself closes the old run, and the new run adds its own
    // when it ends.
    EXPECT_EQ(DoneLines(), before + 1) << "the running effect is done at once";
    EXPECT_TRUE(Controller("resetter").ActiveSelf()) << "and starts again";
    RunUntilIdle("resetter");
    EXPECT_FALSE(Controller("resetter").ActiveSelf());
    EXPECT_EQ(DoneLines(), before + 2);
}

TEST_F(ParticlePlay, ARestartKeepsEachParticlesOwnFlags) {
    // a splash particle caught in flight is reset to the centre but keeps moving
    // during its new delay, and when that runs out it is hidden instead of shown
    Send("go_resetter");
    Node* flying = nullptr;
    // Looks for a fully opaque particle, one that has finished fading in. Without such a particle
    // the case under test would not arise, hence the assertion after the loop.
    for (int f = 0; f < 400 && !flying; ++f) {
        RunFrames(1);
        for (Node* p : Particles("resetter"))
            if (p->ActiveSelf() && p->image->color.a >= 1.0f) flying = p;
    }
    ASSERT_NE(flying, nullptr);
    Send("go_resetter");
    // The reset shows at once, before a frame runs; the movement checked below needs a frame.
    EXPECT_EQ(flying->GetRect().AnchoredPosition(), (Platform::Vec2{0, 0}));
    EXPECT_EQ(flying->image->color.a, 0.0f);
    RunFrames(1);
    EXPECT_NE(flying->GetRect().AnchoredPosition(), (Platform::Vec2{0, 0})) << "still playing: it moves";
    EXPECT_TRUE(flying->ActiveSelf());
    float brightest = 0.0f;
    for (int f = 0; f < 900 && Controller("resetter").ActiveSelf(); ++f) {
        RunFrames(1);
        // Tracked over the whole second run, as a brief flash would be missed by looking only at
        // the end.
        brightest = std::max(brightest, flying->image->color.a);
    }
    EXPECT_FALSE(Controller("resetter").ActiveSelf());
    EXPECT_EQ(brightest, 0.0f) << "never shown again in this run";
}

// Restarted while fading in, each particle's new delay (0.05 s) runs out before
// the fade in does: it fades out from there, and the run ends with every
// particle done once.
TEST_F(ParticlePlay, ARestartDuringTheFadeInStillEnds) {
    Send("go_quick");
    RunFrames(6);
    // Makes sure the restart really hits the fade-in: each particle is partly visible, neither
    // still waiting nor fully shown.
    for (Node* p : Particles("quick")) {
        EXPECT_GT(p->image->color.a, 0.0f);
        EXPECT_LT(p->image->color.a, 1.0f);
    }
    const size_t before = DoneLines();
    Send("go_quick");
    EXPECT_EQ(DoneLines(), before + 1);
    // A particle that missed its end would keep the controller active up to the frame limit, and
    // the check below would fail.
    RunUntilIdle("quick");
    EXPECT_FALSE(Controller("quick").ActiveSelf());
    EXPECT_EQ(DoneLines(), before + 2);
    for (Node* p : Particles("quick")) EXPECT_EQ(p->image->color.a, 0.0f);
}

TEST_F(ParticlePlay, SpritesPairWithTheirColoursAndWhiteKeepsTheImageColour) {
    // sprites ui/white, ui/circle, ui/star with red, white and blue; the template
    // starts green. The others are clones of particle 0 as it was configured, so a
    // white entry keeps particle 0's colour.
    const std::vector<Node*> particles = Particles("colours");
    // Particle 0 may have drawn any of the sprites. If it drew ui/white it is red, and the clones
    // that show ui/circle are then red as well, not green.
    const Platform::Color first = particles[0]->image->color;
    auto colourOf = [&](const std::string& sprite, bool isFirst) {
        if (sprite == "ui/white") return Platform::Color{1, 0, 0, 1};
        if (sprite == "ui/star") return Platform::Color{0, 0, 1, 1};
        return isFirst ? Platform::Color{0, 1, 0, 1} : first;
    };
    std::set<std::string> seen;
    for (Node* p : particles) {
        ASSERT_TRUE(p->image->sprite);
        const std::string sprite = p->image->sprite->name;
        seen.insert(sprite);
        const Platform::Color c = p->image->color;
        const Platform::Color want = colourOf(sprite, p == particles[0]);
        // Alpha is left out: this is about the sprite's colour, not about how visible an idle
        // particle is.
        EXPECT_EQ((std::vector<float>{c.r, c.g, c.b}), (std::vector<float>{want.r, want.g, want.b}))
            << sprite;
        EXPECT_EQ(p->GetRect().Size(), p->image->NaturalSize() * 0.25f) << "native size times the ratio";
    }
    EXPECT_GE(seen.size(), 2u) << "eight particles draw from three sprites";

    std::vector<Platform::Color> before;
    for (Node* p : particles) before.push_back(p->image->color);
    // Takes effect on idle particles straight away: all of them must now show the sprite at index
    // 1, without a start event or a frame.
    Send("limit_1");
    for (size_t i = 0; i < particles.size(); ++i) {
        EXPECT_EQ(particles[i]->image->sprite->name, "ui/circle");
        EXPECT_EQ(particles[i]->image->color, before[i]) << "a white entry keeps the colour the image had";
    }
    // Index 0 pairs with red, so here the colour must change along with the sprite.
    Send("limit_0");
    for (Node* p : particles) {
        EXPECT_EQ(p->image->sprite->name, "ui/white");
        EXPECT_EQ(p->image->color.r, 1.0f);
        EXPECT_EQ(p->image->color.b, 0.0f);
    }
    Send("limit_12");
    for (Node* p : particles)
        EXPECT_NE(p->image->sprite->name, "ui/white") << "the range is inclusive of 1..2 only";
}

// Both controllers answer the same "pick" event through the selector, which goes by order: sel_a
// is taken when idle, sel_b only while sel_a runs.
TEST_F(ParticlePlay, TheSelectorStartsTheFirstIdleControllerAndNothingWhenAllAreBusy) {
    Send("pick");
    EXPECT_TRUE(Controller("sel_a").ActiveSelf());
    EXPECT_FALSE(Controller("sel_b").ActiveSelf());
    Send("pick");
    EXPECT_TRUE(Controller("sel_b").ActiveSelf());
    const size_t before = DoneLines();
    Send("pick");
    EXPECT_EQ(DoneLines(), before) << "nothing restarts";
    // The two runs overlap, so the second wait covers only what sel_b still has left, possibly
    // nothing.
    RunUntilIdle("sel_a");
    RunUntilIdle("sel_b");
    Send("pick");
    EXPECT_TRUE(Controller("sel_a").ActiveSelf());
}

TEST_F(ParticlePlay, SpreadParticlesWaitAtTheCentreAndLandBeyondAnEdge) {
    // a 200 x 200 area: flights end 50 to 99 units beyond one edge
    const std::vector<Node*> particles = Particles("spread");
    Send("go_spread");
    while (Controller("spread").ActiveSelf()) {
        RunFrames(1);
        for (Node* p : particles) {
            if (p->ActiveSelf()) continue;
            // waiting at the centre, or done where it landed
            const Platform::Vec2 at = p->GetRect().AnchoredPosition();
            // Half of the area is 100 and a flight ends at least 50 beyond it, so a landed
            // particle is 150 or more out on one axis. An inactive one closer in must still be
            // waiting, exactly at the centre.
            if (std::max(std::fabs(at.x), std::fabs(at.y)) < 150.0f) {
                EXPECT_EQ(at, (Platform::Vec2{0, 0})) << p->Name() << " moved before its delay ran out";
            }
        }
    }
    for (Node* p : particles) {
        const Platform::Vec2 at = p->GetRect().AnchoredPosition();
        // Only the larger axis counts, as a flight has to clear just one edge: 100 + 50 to 100 +
        // 99 gives the range 150 to 199.
        const float far = std::max(std::fabs(at.x), std::fabs(at.y));
        EXPECT_GE(far, 150.0f) << p->Name();
        EXPECT_LT(far, 200.0f) << p->Name();
        EXPECT_EQ(at.x, std::round(at.x)) << "targets are whole units";
    }
}

}  // namespace
