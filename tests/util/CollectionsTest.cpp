/*
 * Checks small collection, path and arranging helpers with hand-sized values. The checks in a test
 * build on each other: most calls start from the state the previous one left, so their order
 * matters. Holder and Unit are the least that the swapping and arranging interfaces accept, with
 * open fields the tests can read directly. Only the arranging test needs a scene, for the rects it
 * moves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "util/Arrangeable.h"
#include "util/DoubleQueue.h"
#include "util/ListExt.h"
#include "util/Pathwayable.h"
#include "util/Sequence.h"
#include "util/Swapper.h"

using namespace Pavrel;
using Platform::Vec2;

// Taking an item from one queue puts it at the back of the other, so Count() covers both and stays
// at 2. After A has gone over and come back, the first queue holds B, A.
TEST(CDoubleQueue, HandsItemsBackAndForth) {
    CDoubleQueue<std::string> q;
    q.Enqueue("A");
    q.Enqueue("B");
    EXPECT_EQ(q.DequeueFirst(), "A");
    EXPECT_EQ(q.Count(), 2u);
    EXPECT_EQ(q.DequeueSecond(), "A");
    EXPECT_EQ(q.Count(), 2u);
    // With the second queue empty, nothing is moved and a default-made value comes back.
    EXPECT_EQ(q.DequeueSecond(), "");  // empty value
    EXPECT_EQ(q.DequeueFirst(), "B");
    EXPECT_EQ(q.DequeueFirst(), "A");
    EXPECT_EQ(q.Count(), 2u);
}

TEST(CSequence, MatchesInOrderAndRestartsOnAMiss) {
    CSequence<char> s({'A', 'B'});
    EXPECT_TRUE(s.IsMatchPeek('A'));
    EXPECT_TRUE(s.IsMatchPeek('B'));
    // Count() is what is still to be matched; each match uses up one item.
    EXPECT_EQ(s.Count(), 0u);
    // A used-up sequence matches nothing until it is reset.
    EXPECT_FALSE(s.IsMatchPeek('A'));

    s.ResetSequences();
    EXPECT_TRUE(s.IsMatchPeek('A'));
    EXPECT_FALSE(s.IsMatchPeek('A'));  // restarts, not counted as the first item
    // The miss put the whole sequence back, so 'A' is expected again and 'B' misses too.
    EXPECT_FALSE(s.IsMatchPeek('B'));
    EXPECT_EQ(s.Count(), 2u);

    s.AddSequence('C');
    // An added item also joins the list that a reset restores.
    EXPECT_EQ(s.GetInitialSequences().size(), 3u);
    EXPECT_EQ(s.DequeueSequence(), 'A');
    s.ClearAll();
    EXPECT_EQ(s.DequeueSequence(), '\0');
}

namespace {
struct Holder : Generic::ISwappable<int> {
    int value;
    explicit Holder(int v) : value(v) {}
    int GetSwapData() const override { return value; }
    void SetSwapData(int v) override { value = v; }
};
}  // namespace

TEST(CSwapper, SwapsTwoObjectsAndLeavesOneAlone) {
    Holder a(1), b(2);
    Generic::CSwapper<int> swapper;
    swapper.SetSwap(a, b);
    EXPECT_EQ(a.value, 2);
    EXPECT_EQ(b.value, 1);
    // Swapping an object with itself must keep its value.
    swapper.SetSwap(a, a);
    EXPECT_EQ(a.value, 2);
}

TEST(ListExt, ListFunctions) {
    std::vector<int> l{1, 2, 3};
    ListExt::Swap(l, 0, 2);
    EXPECT_EQ(l, (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(ListExt::IsEqual(l, {3, 2, 1}));
    // The list holds a single 1: with false the repeated 1 is accepted, with true it is refused.
    EXPECT_TRUE(ListExt::IsContain(l, {1, 1}, false));
    EXPECT_FALSE(ListExt::IsContain(l, {1, 1}, true));
    EXPECT_FALSE(ListExt::IsContain(l, {4}, false));
    EXPECT_EQ(ListExt::Map(l, [](int x) { return std::to_string(x); }),
              (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(
        ListExt::Fold(l, std::string(">"), [](std::string acc, int x) { return acc + std::to_string(x); }),
        ">321");
    int sum = 0;
    ListExt::Loop(l, [&](int x, int idx) { sum += x * idx; });
    // 3 * 0 + 2 * 1 + 1 * 2 = 4.
    EXPECT_EQ(sum, 4);

    int a = 5;
    EXPECT_EQ(ListExt::GetNullable(std::vector<int*>{nullptr, &a}), &a);
    EXPECT_EQ(ListExt::GetNullable(std::vector<int*>{nullptr}), nullptr);

    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    ListExt::Shuffle(many);
    // The shuffled order is random, so only the contents are compared: nothing lost, nothing
    // doubled.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(CPathwayable, WalksEachLegAndStopsAtTheEnds) {
    // Each leg takes one second, whatever its length.
    CPathwayable path({{0, 0}, {10, 0}, {10, 10}}, 1.0f);
    EXPECT_FALSE(path.Moving(0.1f, true));  // backwards from the start
    path.Reset();
    EXPECT_TRUE(path.Moving(0.5f, false));
    EXPECT_EQ(path.Cur, (Vec2{5, 0}));
    EXPECT_TRUE(path.Moving(0.7f, false));  // leg 0 ends; the spare 0.2 s is dropped
    EXPECT_EQ(path.Cur, (Vec2{10, 0}));
    EXPECT_EQ(path.CurrentLeg(), 1);
    EXPECT_TRUE(path.Moving(0.5f, false));
    EXPECT_EQ(path.Cur, (Vec2{10, 5}));
    // Arriving at the last point still counts as a move; only the next call returns false, and the
    // position stays.
    EXPECT_TRUE(path.Moving(0.5f, false));
    EXPECT_FALSE(path.Moving(0.5f, false));
    EXPECT_EQ(path.Cur, (Vec2{10, 10}));
}

TEST(CPathwayable, SetProgressPicksTheNearestLegAndTheEarlierOnATie) {
    CPathwayable path({{0, 0}, {10, 0}, {20, 0}}, 1.0f);
    // The midpoints are (5, 0) and (15, 0), each 5 away.
    path.SetProgress({10, 0});  // equally close to both midpoints
    EXPECT_EQ(path.CurrentLeg(), 0);
    path.SetProgress({17.5f, 1});
    EXPECT_EQ(path.CurrentLeg(), 1);
    EXPECT_TRUE(path.Moving(0.1f, false));
    // 17.5 lies three quarters along the second leg, and 0.1 s more gives 18.5. The tolerance
    // leaves room for the point being 1 off the line.
    EXPECT_NEAR(path.Cur.x, 18.5f, 0.2f);

    CPathwayable single({{1, 1}}, 1.0f);  // no legs
    EXPECT_FALSE(single.Moving(1.0f, false));
    // Has nothing to check afterwards; the call just has to cope with a path that has no leg to
    // pick.
    single.SetProgress({0, 0});
}

namespace {
// Points at a rect owned by its node, so a unit must not be used after the scene is gone.
struct Unit : Generic::IArrangeable {
    Platform::Rect* rect;
    int index;
    bool arranging = false;
    float delta = 0;
    Unit(Platform::Rect& r, int i) : rect(&r), index(i) {}
    int GetArrangeIndex() const override { return index; }
    void SetArrangeIndex(int i) override { index = i; }
    bool GetIsArranging() const override { return arranging; }
    void SetIsArranging(bool a) override { arranging = a; }
    Platform::Rect& ArrangeTransform() override { return *rect; }
    float GetDeltaArrange() const override { return delta; }
    void SetDeltaArrange(float d) override { delta = d; }
};
}  // namespace

TEST(CArrangeable, ADraggedMemberTradesSlotsWithTheNeighbourItPassed) {
    Platform::Scene scene{"s", 0, false};
    Platform::Node& row = scene.CreateRoot("row");
    // Held by pointer so that the addresses put in the list stay valid while the vector grows.
    // Both are declared before the arranger, and so outlive it.
    std::vector<std::unique_ptr<Unit>> units;
    std::vector<Generic::IArrangeable*> list;
    for (int i = 0; i < 3; ++i) {
        Platform::Rect& r = row.CreateChild("u" + std::to_string(i)).GetRect();
        r.SetSizeDelta({100, 100});
        r.SetAnchoredPosition({50.0f + 100.0f * float(i), 0});
        units.push_back(std::make_unique<Unit>(r, i));
        list.push_back(units.back().get());
    }
    Generic::CArrangeable arrange(list);
    // The slots lie at x 50, 150 and 250, so 160 is just beyond the middle unit's centre.
    units[0]->rect->SetAnchoredPosition({160, 0});  // dragged past the middle one
    arrange.OnArrangeStart(*units[0]);
    EXPECT_EQ(units[0]->index, 1);
    EXPECT_EQ(units[1]->index, 0);
    EXPECT_TRUE(units[1]->arranging);

    for (int i = 0; i < 5; ++i) arrange.UpdateArrangeable(0.1f);
    EXPECT_FALSE(units[1]->arranging);  // stops without snapping: about 4 % of the way is left
    EXPECT_NEAR(units[1]->rect->AnchoredPosition().x, 50.0f, 0.05f * 100.0f);
    // Still short of its slot: about 4 of the 100 units are left, near x 54.
    EXPECT_GT(units[1]->rect->AnchoredPosition().x, 50.0f);

    arrange.OnArrangeEnd(*units[0]);
    for (int i = 0; i < 5; ++i) arrange.UpdateArrangeable(0.1f);
    // Once released, the dragged unit eases from 160 to its new slot at 150; 4 % of those 10 units
    // is well within the tolerance.
    EXPECT_NEAR(units[0]->rect->AnchoredPosition().x, 150.0f, 1.0f);
}
