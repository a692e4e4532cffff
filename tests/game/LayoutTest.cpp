// The play scenes laid out at the narrowest and the widest screens the game
// allows (19.5:9 and 4:3) and between: hint banners sit between the top
// buttons and hold their text on one line in every language; everything a
// child touches lies whole on the screen; the cake's arrow and the scoop's
// resting place keep clear of the toppings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/TextMeasure.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "pretend/components/tray/PtdScrollable.h"
#include "pretend/controllers/PtdCollider.h"
#include "pretend/components/touch/PtdDraggable.h"
#include "pretend/components/touch/PtdPressable.h"
#include "pretend/components/touch/PtdTappable.h"
#include "tests/game/GamePlay.h"

namespace {
using Platform::Vec2;

struct Box {
    Vec2 lo, hi;
};

struct LayoutCase {
    const char* scene;
    std::vector<const char*> banners;
    // pairs of nodes that must not overlap, beside each banner against Home and Camera
    std::vector<std::pair<const char*, const char*>> apart;
};

const LayoutCase kScenes[] = {
    {"popsicle", {"Hint", "StickHint", "Yummy"}, {}},
    {"scoop",
     {"Hint", "Yummy"},
     {{"scoop", "Toppings/cherry"},
      {"scoop", "Toppings/star"},
      {"scoop", "Toppings/heart"},
      {"scoop", "Toppings/flower"}}},
    {"cake_round", {"Hint", "Yummy"}, {{"Next", "Tray"}}},
    {"cake_heart", {"Hint", "Yummy"}, {{"Next", "Tray"}}},
};
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.scene; }
// 639x960 is the tallest-looking canvas of all: just short of 3:2, where the
// canvas stops matching height and width halfway and shows its full height
const Vec2 kShapes[] = {{443, 960}, {540, 960}, {639, 960}, {722, 960}};
const char* const kLanguages[] = {"en", "de", "fr", "es", "it", "pt-BR", "pl"};

class Layout : public GameTesting::GamePlay,
               public ::testing::WithParamInterface<std::tuple<LayoutCase, Vec2>> {
protected:
    void Load(const char* language) {
        StartEngine(PAVREL_CONTENT_DIR, language);
        m_engine->SetScreenSize(std::get<1>(GetParam()));
        LoadContent(std::get<0>(GetParam()).scene);
    }
    // The screen box of a node as it is shown (a banner waiting for its tween at full size).
    Box BoxOf(const std::string& name) const { return BoxOf(NodeAt("Canvas/Main/" + name)); }
    static Box BoxOf(Platform::Node& node) {
        const Platform::Vec3 scale = node.GetRect().LocalScale();
        node.GetRect().SetLocalScale({1, 1, 1});
        Vec2 c[4];
        node.GetRect().WorldCorners(c);
        node.GetRect().SetLocalScale(scale);
        Box b{c[0], c[0]};
        for (const Vec2& p : c) {
            b.lo = {std::min(b.lo.x, p.x), std::min(b.lo.y, p.y)};
            b.hi = {std::max(b.hi.x, p.x), std::max(b.hi.y, p.y)};
        }
        return b;
    }
    // `acrossToo` false: only the screen's height counts (a strip that scrolls sideways)
    bool OnScreen(const Box& b, bool acrossToo = true) const {
        const Vec2 screen = m_engine->ScreenSize();
        return (!acrossToo || (b.lo.x >= 0 && b.hi.x <= screen.x)) && b.lo.y >= 0 && b.hi.y <= screen.y;
    }
    static bool Overlap(const Box& a, const Box& b) {
        return a.lo.x < b.hi.x && b.lo.x < a.hi.x && a.lo.y < b.hi.y && b.lo.y < a.hi.y;
    }
};
}  // namespace

TEST_P(Layout, BannersSitBetweenTheTopButtonsAndTheToppingsKeepClear) {
    Load("en");
    const LayoutCase& c = std::get<0>(GetParam());
    for (const char* banner : c.banners) {
        const Box b = BoxOf(banner);
        EXPECT_TRUE(OnScreen(b)) << banner << " lies on the screen";
        for (const char* button : {"Home", "Camera"})
            EXPECT_FALSE(Overlap(b, BoxOf(button))) << banner << " runs under " << button;
    }
    for (const auto& [a, b] : c.apart) EXPECT_FALSE(Overlap(BoxOf(a), BoxOf(b))) << a << " covers " << b;
}

// what is tapped, pressed or dragged, and where things are dragged to
TEST_P(Layout, EverythingAChildTouchesLiesWholeOnTheScreen) {
    Load("en");
    const Vec2 screen = m_engine->ScreenSize();
    std::vector<Platform::Behaviour*> behaviours;
    NodeAt("Canvas/Main").CollectBehaviours(behaviours, true);
    std::vector<Platform::Node*> touchable;
    for (Platform::Behaviour* b : behaviours)
        if (dynamic_cast<Pavrel::Pretend::PtdTappable*>(b) || dynamic_cast<Pavrel::Pretend::PtdDraggable*>(b) ||
            dynamic_cast<Pavrel::Pretend::PtdPressable*>(b) || dynamic_cast<Pavrel::Pretend::PtdCollider*>(b))
            touchable.push_back(&b->GetNode());
    ASSERT_FALSE(touchable.empty());
    for (Platform::Node* node : touchable) {
        const Box b = BoxOf(*node);
        const bool scrolled = node->GetBehaviourInParents<Pavrel::Pretend::PtdScrollable>();
        EXPECT_TRUE(OnScreen(b, !scrolled)) << node->Path() << " spans (" << b.lo.x << ", " << b.lo.y << ") to (" << b.hi.x << ", " << b.hi.y
            << ") on a screen of " << screen.x << " x " << screen.y;
    }
}

TEST_P(Layout, EveryHintHoldsItsTextOnOneLineInEveryLanguage) {
    Platform::TextMeasure measure;
    for (const char* language : kLanguages) {
        Load(language);
        const float pixelsPerUnit = NodeAt("Canvas").GetRect().LocalScale().x;
        for (const char* banner : std::get<0>(GetParam()).banners) {
            const Platform::Node& text = NodeAt("Canvas/Main/" + std::string(banner) + "/Text");
            ASSERT_TRUE(text.text);
            const Vec2 box = text.GetRect().Size();
            Platform::TextFit fit;
            ASSERT_TRUE(measure.Fit(text.text->text, text.text->fontSize, box, pixelsPerUnit, fit));
            EXPECT_LE(fit.width, int(box.x * fit.pixelsPerUnit) + 1) << language << ": " << text.text->text;
            EXPECT_LE(fit.height, int(box.y * fit.pixelsPerUnit) + 1) << language << ": " << text.text->text;
            EXPECT_EQ(measure.Lines().size(), 1u) << language << ": " << text.text->text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, Layout,
                         ::testing::Combine(::testing::ValuesIn(kScenes), ::testing::ValuesIn(kShapes)),
                         [](const auto& info) {
                             const Vec2 s = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).scene) + "_" +
                                    std::to_string(int(s.x)) + "x" + std::to_string(int(s.y));
                         });
