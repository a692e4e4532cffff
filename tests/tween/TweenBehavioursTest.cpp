/*
 * Runs tween behaviours on real nodes and checks where positions, alpha, sprites and sizes end up.
 * In most tests a chainer on the canvas gathers the tweens below it, plays them by id and is
 * driven by whole engine frames. The others call Setup, Play and UpdateTween by hand, which gives
 * control over each time step. Fields are filled in after a behaviour is added and before the
 * first frame or Setup, since that is when the tween is built from them. Scene-file tests share
 * one fixture file and look at it after different times.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Engine.h"
#include "platform/assets/Resources.h"
#include "platform/scene/Node.h"
#include "tests/common/TestEngine.h"
#include "tween/Registration.h"
#include "tween/TweenChainer.h"
#include "tween/TweenFade.h"
#include "tween/TweenMove.h"
#include "tween/TweenSpriteAnim.h"

using namespace Pavrel::Tween;
using Platform::LogLevel;
using Platform::Node;
using Platform::Vec2;

namespace {
// Gives each test a started engine with the tween behaviours registered, plus helpers to find
// nodes and add simple moves.
class TweenBehaviours : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Comes before the engine starts and before a test loads a scene, so the behaviour types
        // named in the file are already known.
        RegisterBehaviours();
        StartEngine();
    }
    Node& At(std::string_view path) {
        Node* n = m_engine->ActiveScene().Find(path);
        // EXPECT is used because the ASSERT macros return without a value and so do not compile in
        // a function that returns a reference.
        EXPECT_NE(n, nullptr) << path;
        return *n;
    }
    Node& Canvas() { return m_engine->ActiveScene().CreateRoot("Canvas"); }
    // Adds a move of one linear segment to an absolute position. The returned reference lets a
    // test change the data, which it must do before frames run.
    static TweenMove& AddMove(Node& node, const std::string& id, Vec2 to, float seconds) {
        TweenMove& m = node.AddBehaviour<TweenMove>();
        m.m_tweenData.m_id = id;
        m.m_type = TargetType::Rect;
        m.m_moveData = {MoveData(to, seconds, TweenType::To, Easing::Linear, 0)};
        return m;
    }
};
}  // namespace

// Plays long enough for the finite tweens to end and then checks one node for each kind of target.
TEST_F(TweenBehaviours, ASceneFilePlaysItsChainsOnStart) {
    ASSERT_TRUE(m_engine->LoadSceneFileNow(TestData("tween/chain.json")));
    RunFrames(90);  // 1.5 s

    EXPECT_EQ(At("Canvas/mover").GetRect().AnchoredPosition(), (Vec2{200, 50}));
    EXPECT_EQ(At("Canvas/grower").GetRect().LocalScale(), (Platform::Vec3{2, 3, 0}));
    EXPECT_EQ(At("Canvas/spinner").GetRect().Rotation(), 0.0f);
    const Platform::AlphaGroup& panel = *At("Canvas/panel").alphaGroup;
    EXPECT_EQ(panel.alpha, 1.0f);
    EXPECT_TRUE(panel.interactable);
    EXPECT_EQ(At("Canvas/tint").image->color, (Platform::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(At("Canvas/score").text->text, "42");
    // m_otherTarget moves that node, not its own
    EXPECT_EQ(At("Canvas/stage/actor").GetRect().AnchoredPosition(), (Vec2{50, 60}));
    // The puppet carries the tween that moved the actor, so it must not have moved itself.
    EXPECT_EQ(At("Canvas/puppet").GetRect().AnchoredPosition(), (Vec2{0, 0}));
    // inactive nodes belong to the chain too; ids that were not asked for stay put
    EXPECT_EQ(At("Canvas/asleep").GetRect().AnchoredPosition(), (Vec2{7, 7}));
    EXPECT_EQ(At("Canvas/later").GetRect().AnchoredPosition(), (Vec2{0, 0}));
    // the endless swing keeps the chain playing
    TweenChainer* chainer = At("Canvas").GetBehaviour<TweenChainer>();
    ASSERT_NE(chainer, nullptr);
    EXPECT_TRUE(chainer->Tweener().IsTweenPlaying("tw_appear"));
    EXPECT_FALSE(chainer->Tweener().IsTweenPlaying("tw_count"));
    const float swing = At("Canvas/swinger").GetRect().AnchoredPosition().y;
    // Just the range is checked, since the swing never comes to rest and its exact place depends
    // on the frame.
    EXPECT_GE(swing, 0.0f);
    EXPECT_LE(swing, 40.0f);

    // The faulty tween shares its id with good ones. It is reported by node path, and the checks
    // above show that the rest of the chain played all the same.
    EXPECT_TRUE(
        LogHas(LogLevel::Error, "tween \"tw_appear\" on Canvas/broken: the target type cannot carry"));
    EXPECT_FALSE(LogHas(LogLevel::Error, "chain.json"));  // the file itself loaded cleanly
}

TEST_F(TweenBehaviours, TheChainTakesItsPlacesStepByStepOverTheFrames) {
    ASSERT_TRUE(m_engine->LoadSceneFileNow(TestData("tween/chain.json")));
    RunFrames(1);
    // the chainer started this frame: every tween has read its start and ended its delay
    EXPECT_EQ(At("Canvas/mover").GetRect().AnchoredPosition(), (Vec2{0, 0}));
    EXPECT_EQ(At("Canvas/panel").alphaGroup->alpha, 0.0f);  // flipped to transparent
    EXPECT_FALSE(At("Canvas/panel").alphaGroup->interactable);
    // The ease is 1 - (1 - t)², and 0.25 s is half of the segment: 1 - 0.25 = 0.75, and 0.75 of
    // the way to 200 is 150.
    RunFrames(15, 1.0f / 60.0f);  // 0.25 s into the first segment: OutQuad gives 0.75
    EXPECT_NEAR(At("Canvas/mover").GetRect().AnchoredPosition().x, 150.0f, 0.5f);
    EXPECT_NEAR(At("Canvas/spinner").GetRect().Rotation(), -5.0f, 0.1f);  // from -10 towards 0
}

TEST_F(TweenBehaviours, TwoTweensOfOneIdPlayTogetherAndOthersWait) {
    Node& canvas = Canvas();
    Node& a = canvas.CreateChild("a");
    Node& b = canvas.CreateChild("b");
    // The two moves run along different axes, so a tween applied to the wrong node would show in
    // the end positions.
    AddMove(a, "tw_show", {10, 0}, 0.1f);
    AddMove(b, "tw_show", {0, 10}, 0.1f);
    // Sits deeper in the tree under another id. The chainer may find it but must leave it alone
    // when tw_show is played.
    AddMove(b.CreateChild("c"), "tw_hide", {5, 5}, 0.1f);
    TweenChainer& chainer = canvas.AddBehaviour<TweenChainer>();
    RunFrames(1);
    EXPECT_FALSE(chainer.Tweener().IsPlaying());  // nothing authored to play on start
    chainer.Play("tw_show");
    // 20 frames are a third of a second, well past the 0.1 s that the moves take.
    RunFrames(20);
    EXPECT_EQ(a.GetRect().AnchoredPosition(), (Vec2{10, 0}));
    EXPECT_EQ(b.GetRect().AnchoredPosition(), (Vec2{0, 10}));
    EXPECT_EQ(b.Find("c")->GetRect().AnchoredPosition(), (Vec2{0, 0}));
}

TEST_F(TweenBehaviours, ReplayCompletesRunningChainsThenStartsAgainFromThere) {
    Node& canvas = Canvas();
    Node& a = canvas.CreateChild("a");
    TweenMove& move = AddMove(a, "tw_go", {0, 0}, 1.0f);
    // A relative move makes the second run visible: a To tween would end at the same place both
    // times, while By adds 100 to wherever the node stands.
    move.m_moveData[0].m_tween.m_tweenType = TweenType::By;
    move.m_moveData[0].m_pos = {100, 0};
    TweenChainer& chainer = canvas.AddBehaviour<TweenChainer>();
    chainer.m_playOnStart = {"tw_go"};
    // Ten frames are about 0.17 s of a one-second move, so the node is near 17 when Replay is
    // called.
    RunFrames(10);
    EXPECT_LT(a.GetRect().AnchoredPosition().x, 50.0f);
    chainer.Replay();
    // No frame has run since Replay, so the jump to the end happens within the call itself.
    EXPECT_EQ(a.GetRect().AnchoredPosition().x, 100.0f);  // completed at its end
    RunFrames(120);
    EXPECT_EQ(a.GetRect().AnchoredPosition().x, 200.0f);  // and run again from there
}

TEST_F(TweenBehaviours, AMoveWhoseOtherTargetWasDestroyedMovesItsOwnNode) {
    Node& canvas = Canvas();
    Node& own = canvas.CreateChild("own");
    Node& other = canvas.CreateChild("other");
    TweenMove& move = AddMove(own, "tw_go", {30, 0}, 0.1f);
    move.m_tweenData.m_otherTarget = &other;
    TweenChainer& chainer = canvas.AddBehaviour<TweenChainer>();
    chainer.m_playOnStart = {"tw_go"};
    // The first run proves that the move really went to the other node before that node is taken
    // away.
    RunFrames(20);
    EXPECT_EQ(other.GetRect().AnchoredPosition(), (Vec2{30, 0}));
    m_engine->Destroy(other);
    // Lets a frame pass after the destruction before the move is played again. The reference to
    // the other node must not be used from here on.
    RunFrames(1);
    chainer.Play("tw_go");
    RunFrames(20);
    // The second play has to notice that the old target is gone and fall back to the node that
    // carries the behaviour.
    EXPECT_EQ(own.GetRect().AnchoredPosition(), (Vec2{30, 0}));
}

TEST_F(TweenBehaviours, ADestroyedTweenBehaviourLeavesTheChainWorking) {
    Node& canvas = Canvas();
    Node& a = canvas.CreateChild("a");
    Node& b = canvas.CreateChild("b");
    AddMove(a, "tw_go", {30, 0}, 0.5f);
    AddMove(b, "tw_go", {0, 30}, 0.5f);
    TweenChainer& chainer = canvas.AddBehaviour<TweenChainer>();
    chainer.m_playOnStart = {"tw_go"};
    // Five frames are about 0.08 s of a 0.5 s move, so the node is destroyed while its tween is
    // running.
    RunFrames(5);
    m_engine->Destroy(a);
    RunFrames(60);
    EXPECT_EQ(b.GetRect().AnchoredPosition(), (Vec2{0, 30}));
    // The chain must also come to an end: a tween that is gone may not keep it playing for ever.
    EXPECT_FALSE(chainer.Tweener().IsPlaying());
}

// A copy must take over the authored data but not a built tween, which would still act on the
// original's node.
TEST_F(TweenBehaviours, ATemplateCopyBuildsItsOwnTween) {
    Node& canvas = Canvas();
    Node& original = canvas.CreateChild("original");
    TweenFade& fade = original.AddBehaviour<TweenFade>();
    fade.m_tweenData.m_id = "tw_fade";
    fade.m_type = TargetType::AlphaGroup;
    fade.m_fadeData = {FadeData(0.0f, 0.1f, Easing::Linear, 0)};
    Node& copy = *m_engine->Instantiate(original, &canvas);
    TweenFade* copied = copy.GetBehaviour<TweenFade>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->TweenId(), "tw_fade");
    EXPECT_EQ(copied->Tween(), nullptr);  // made at set-up
    copied->Play();
    // No chainer is involved, so time is fed in by hand: 0.5 s in total for a fade of 0.1 s.
    for (int i = 0; i < 5; ++i) copied->UpdateTween(0.1f);
    EXPECT_EQ(copy.alphaGroup->alpha, 0.0f);
    // Neither node was given an alpha group. Playing the copy created one there, and its absence
    // here proves that the original was not touched.
    EXPECT_FALSE(original.alphaGroup.has_value());
}

namespace {
// A node with an image and three half-second clips, 100, 200 and 300 wide and each 50 high.
// Nothing is set up yet, so a test can still change the clips.
class SpriteAnim : public TweenBehaviours {
protected:
    void SetUp() override {
        TweenBehaviours::SetUp();
        node = &Canvas().CreateChild("pic");
        // The image is optional on a node and the animation shows its sprites through it, so it
        // has to exist first.
        node->image.emplace();
        anim = &node->AddBehaviour<TweenSpriteAnim>();
        for (int i = 0; i < 3; ++i) {
            SpriteAnimData clip;
            clip.m_sprite =
                Platform::Resources::MakeSprite("clip" + std::to_string(i), 100 * (i + 1), 50, {});
            clip.m_duration = 0.5f;
            anim->m_clips.push_back(clip);
        }
        anim->m_tweenData.m_id = "tw_anim";
        // One position for three clips: the list may be shorter than the clips.
        anim->m_clipPositions = {{10, 20}};
    }
    // Gives an empty name while no sprite is set, so a test can compare names without checking for
    // null.
    std::string Shown() const { return node->image->sprite ? node->image->sprite->name : ""; }
    Node* node = nullptr;
    TweenSpriteAnim* anim = nullptr;
};
}  // namespace

TEST_F(SpriteAnim, ShowsEachClipFromTheUpdateThatEndsThePreviousOne) {
    anim->Setup();
    anim->Play();
    std::vector<std::string> shown;
    // Three clips of four updates each make exactly twelve, so the animation must have stopped
    // after the last one.
    for (int i = 0; i < 12; ++i) {
        anim->UpdateTween(0.25f);
        shown.push_back(Shown());
    }
    // a clip's segment takes four updates (end of delay, 0.5, 1.0, finish), and the
    // finishing update already shows the next clip; the last clip stays
    EXPECT_EQ(shown, (std::vector<std::string>{"clip0", "clip0", "clip0", "clip1", "clip1", "clip1", "clip1",
                                               "clip2", "clip2", "clip2", "clip2", "clip2"}));
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(node->GetRect().AnchoredPosition(), (Vec2{10, 20}));  // only the first clip had a position
}

TEST_F(SpriteAnim, MaxSizeFitsEveryShownClip) {
    // The limit is on the second clip alone. Its longer side decides the scale: 80 / 200 = 0.4,
    // which makes 200 x 50 into 80 x 20.
    anim->m_clips[1].m_maxSize = 80.0f;
    anim->m_loopData = LoopData(1, Loop::Restart);
    anim->Play();  // sets itself up
    // The fourth update ends the first clip and already shows the second, so that is the size
    // being measured.
    for (int i = 0; i < 4; ++i) anim->UpdateTween(0.25f);
    EXPECT_EQ(Shown(), "clip1");
    EXPECT_EQ(node->GetRect().Size(), (Vec2{80, 20}));  // natural 200 x 50, fitted
    // Eight more updates finish the second and third clips; the twelfth in all begins the repeat.
    for (int i = 0; i < 8; ++i) anim->UpdateTween(0.25f);
    EXPECT_EQ(Shown(), "clip0");  // the restart shows clip 0 again
    EXPECT_TRUE(anim->IsPlaying());
}

TEST_F(SpriteAnim, WithoutClipsOrImageItIsRejected) {
    anim->m_clips.clear();
    anim->Setup();
    EXPECT_TRUE(LogHas(LogLevel::Error, "frame animation \"tw_anim\" on Canvas/pic: it has no clips"));
    // Play after a failed set-up must do nothing, and an update must return false instead of
    // reaching into the empty clip list.
    anim->Play();
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_FALSE(anim->UpdateTween(0.1f));
}
