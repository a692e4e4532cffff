#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/scoop/NibboScoop.h"
#include "tests/game/GamePlay.h"

using Pavrel::Game::NibboScoop;
using Platform::RawPointer;
using Platform::Vec2;
using PretendTesting::Calls;

namespace {

// scoop_trips.json: a 540 x 960 canvas at scale 1 (screen = canvas + (270, 480)).
// The scoop's bowl sits 50 units above its centre; "vanilla" and "strawberry"
// overlap only under (-85, 200), "mint" stands apart, "cone" is the pour area.
class ScoopPlay : public GameTesting::GamePlay {
protected:
    void SetUp() override {
        GamePlay::SetUp();
        LoadGame("scoop_trips");
    }
    // Drags the object so that its bowl (50 units above its centre for the scoop)
    // passes through the canvas points in turn, then lets go. The pointer moves in
    // short steps and follows up until the object is where it should be, whatever
    // the gesture keeps back at the start of a drag.
    void DragThrough(std::initializer_list<Vec2> bowl, std::string_view id = "scoop", float bowlOffset = 50) {
        Platform::Rect& rt = Comp<NibboScoop>(id).GetRect();
        Vec2 at = rt.AnchoredPosition() + Vec2{270, 480};
        Pointer(RawPointer::Type::Down, at);
        for (Vec2 target : bowl) {
            const Vec2 want = target - Vec2{0, bowlOffset};
            for (int i = 0; i < 40 && Length(want - rt.AnchoredPosition()) > 0.5f; ++i) {
                Vec2 step = want - rt.AnchoredPosition();
                if (Length(step) > 30) step = step * (30 / Length(step));
                if (i == 0) step = step + Vec2{0, 25};  // past the gesture's start distance
                at = at + step;
                Pointer(RawPointer::Type::Move, at);
            }
        }
        Pointer(RawPointer::Type::Up, at);
    }
    static float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
    // The event ids "ear" heard, in order, that start with one of the prefixes.
    static std::vector<std::string> Heard(std::initializer_list<const char*> prefixes) {
        std::vector<std::string> out;
        for (const std::string& call : Calls()) {
            if (!call.starts_with("ear.got:")) continue;
            const std::string id = call.substr(8, call.find('@') - 8);
            for (const char* p : prefixes)
                if (id.starts_with(p)) out.push_back(id);
        }
        return out;
    }
    static constexpr Vec2 kVanilla{-150, 200};
    static constexpr Vec2 kMint{150, 200};
    static constexpr Vec2 kCone{0, 0};
    static constexpr Vec2 kAway{0, -250};
};

TEST_F(ScoopPlay, ThreeTripsNumberTheirScoopsAndPoursThenFinishOnce) {
    DragThrough({kVanilla, kCone});
    DragThrough({kMint, kCone});
    DragThrough({{-150, 0}, kVanilla, kCone});
    EXPECT_EQ(Heard({"scoop_", "from_", "pour_"}),
              (std::vector<std::string>{"scoop_1", "from_vanilla", "pour_1", "scoop_dropped", "scoop_2",
                                        "from_mint", "pour_2", "scoop_dropped", "scoop_3", "from_vanilla",
                                        "pour_3", "scoop_done", "scoop_dropped"}));
    EXPECT_EQ(Comp<NibboScoop>("scoop").Counter(), 3);
}

TEST_F(ScoopPlay, ALoadedScoopIgnoresTubsAndAnEmptyOneIgnoresTheCone) {
    DragThrough({kCone, kMint, kVanilla, kMint});
    EXPECT_EQ(Heard({"scoop_", "from_", "pour_"}),
              (std::vector<std::string>{"scoop_1", "from_mint", "scoop_dropped"}));
    EXPECT_TRUE(Comp<NibboScoop>("scoop").IsScooping());
}

TEST_F(ScoopPlay, TwoTubsUnderTheBowlEachSendTheirPairWithOneNumber) {
    DragThrough({{-85, 200}});
    EXPECT_EQ(Heard({"scoop_", "from_"}), (std::vector<std::string>{"scoop_1", "from_vanilla", "scoop_1",
                                                                    "from_strawberry", "scoop_dropped"}));
}

TEST_F(ScoopPlay, AFinishedScoopStillDragsAndReportsEveryDrop) {
    for (int i = 0; i < 3; ++i) DragThrough({kVanilla, kCone});
    Calls().clear();
    DragThrough({kVanilla, kCone, kAway});
    EXPECT_EQ(Heard({"scoop_", "from_", "pour_"}), (std::vector<std::string>{"scoop_dropped"}));
    const Vec2 at = Comp<NibboScoop>("scoop").GetRect().AnchoredPosition();
    EXPECT_NEAR(at.x, kAway.x, 0.5f) << "it still moves";
    EXPECT_NEAR(at.y, kAway.y - 50, 0.5f);
}

TEST_F(ScoopPlay, WithoutTheManyTubsSwitchTheSingleTubIsTheOnlyOne) {
    // the spoon is its own touch area; its list names vanilla, but the switch is off
    DragThrough({kVanilla, kMint, kCone}, "spoon", 0);
    EXPECT_EQ(Heard({"spoon_"}), (std::vector<std::string>{"spoon_1", "spoon_pour_1"}));
}

}  // namespace
