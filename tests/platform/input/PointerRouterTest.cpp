/*
 * Table-driven tests of how raw presses, moves and releases turn into events on nodes. Each case
 * builds nodes under a 1000 x 1000 root, listens on some of them and routes a list of raw pointers
 * through a PointerRouter. Listeners write to one shared log, so a case checks the order of events
 * across nodes as well as which ones came. Every case must also leave the router with no pointer
 * held.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

using namespace Platform;

namespace {
using Log_ = std::vector<std::string>;
using P = RawPointer;
constexpr auto kDown = P::Type::Down, kMove = P::Type::Move, kUp = P::Type::Up, kCancel = P::Type::Cancel;

// Indexed by the enum's value, so the names must stay in the order of PointerKind.
const char* KindName(PointerKind k) {
    static const char* const names[] = {"Down", "Up", "Click", "BeginDrag", "Drag", "EndDrag"};
    return names[int(k)];
}

// A box catching pointers, `at` from its parent's centre; a root covers (0..1000)².
Node& Box(Node& parent, const char* name, Vec2 at, Vec2 size = {100, 100}) {
    // With the root's centre at (500, 500), a box of the default size at {} covers 450 to 550 both
    // ways.
    Node& n = parent.CreateChild(name);
    n.GetRect().SetAnchoredPosition(at);
    n.GetRect().SetSizeDelta(size);
    n.image.emplace();
    return n;
}

// Logs "<node>:<kind>#<pointer>" for the kinds it listens to.
void Listen(Node& n, Log_& log, uint8_t kinds = kAllPointerKinds) {
    if (!n.relay) n.relay.emplace();
    // The node's address is the listener's key, which is why a second listener on the same node
    // needs another one. The name is copied, but the log is held by reference.
    n.relay->Add(&n, kinds, [&log, name = n.Name()](PointerKind k, const PointerEvent& ev) {
        log.push_back(name + ":" + KindName(k) + "#" + std::to_string(ev.pointerId));
    });
}

struct RouteCase {
    const char* name;
    // Adds the case's nodes under `screen` and hooks them to the log before any pointer is routed.
    std::function<void(Node& screen, Log_& log)> build;
    std::vector<RawPointer> pointers;
    Log_ expected;
};
void PrintTo(const RouteCase& c, std::ostream* out) { *out << c.name; }

void OneButton(Node& s, Log_& log) { Listen(Box(s, "b", {}), log); }

// The threshold shows in the third case: a move of 3 pixels yields nothing, one of 10 yields
// BeginDrag and Drag together. A drag doesn't rule out a click: released at 510 the pointer is
// still on the box, so Click comes, and before EndDrag. Released at 1200 it is off the box and
// there is no Click.
const RouteCase kCases[] = {
    {"TapIsDownUpClick",
     OneButton,
     {{kDown, 0, {500, 500}}, {kUp, 0, {500, 500}}},
     {"b:Down#0", "b:Up#0", "b:Click#0"}},
    {"ReleaseAwayFromTheNodeIsNoClick",
     OneButton,
     {{kDown, 0, {500, 500}}, {kUp, 0, {900, 900}}},
     {"b:Down#0", "b:Up#0"}},
    {"DragBeginsPastTheThresholdAndEndsAfterTheClick",
     OneButton,
     {{kDown, 0, {500, 500}}, {kMove, 0, {503, 500}}, {kMove, 0, {510, 500}}, {kUp, 0, {510, 500}}},
     {"b:Down#0", "b:BeginDrag#0", "b:Drag#0", "b:Up#0", "b:Click#0", "b:EndDrag#0"}},
    {"EachKindGoesToItsNearestListener",
     [](Node& s, Log_& log) {
         // The panel covers 300 to 700 and holds the small box, so both lie under the press. Their
         // masks don't overlap, and each event climbs to the nearest node that wants its kind: Up
         // goes to the panel, yet Click still goes to the box.
         Node& panel = Box(s, "panel", {}, {400, 400});
         Listen(panel, log,
                PointerMask(PointerKind::Up) | PointerMask(PointerKind::BeginDrag) |
                    PointerMask(PointerKind::Drag) | PointerMask(PointerKind::EndDrag));
         Listen(Box(panel, "b", {}), log, PointerMask(PointerKind::Down) | PointerMask(PointerKind::Click));
     },
     {{kDown, 0, {500, 500}}, {kMove, 0, {520, 500}}, {kUp, 0, {520, 500}}},
     {"b:Down#0", "panel:BeginDrag#0", "panel:Drag#0", "panel:Up#0", "b:Click#0", "panel:EndDrag#0"}},
    {"ASecondPointerNeverTakesANodeAnotherHolds",
     OneButton,
     {{kDown, 0, {500, 500}},
      {kDown, 1, {510, 510}},
      {kMove, 1, {540, 540}},
      {kMove, 0, {520, 500}},
      {kUp, 1, {540, 540}},
      {kUp, 0, {520, 500}}},
     {"b:Down#0", "b:BeginDrag#0", "b:Drag#0", "b:Up#0", "b:Click#0", "b:EndDrag#0"}},
    {"TwoPointersOnTwoNodesAreIndependent",
     [](Node& s, Log_& log) {
         // The boxes cover 250 to 350 and 650 to 750 across, well clear of each other.
         Listen(Box(s, "a", {-200, 0}), log);
         Listen(Box(s, "b", {200, 0}), log);
     },
     {{kDown, 0, {300, 500}}, {kDown, 1, {700, 500}}, {kUp, 0, {300, 500}}, {kUp, 1, {700, 500}}},
     {"a:Down#0", "b:Down#1", "a:Up#0", "a:Click#0", "b:Up#1", "b:Click#1"}},
    {"APressWhilePressedEndsTheLostOneWithoutAClick",
     OneButton,
     {{kDown, 0, {500, 500}}, {kDown, 0, {500, 500}}, {kUp, 0, {500, 500}}},
     {"b:Down#0", "b:Up#0", "b:Down#0", "b:Up#0", "b:Click#0"}},
    {"ANodeScaledToNothingCatchesNothing",
     [](Node& s, Log_& log) {
         OneButton(s, log);
         // It would cover the whole screen and lie over the button, were it not for its zero
         // scale.
         Node& z = Box(s, "z", {}, {1000, 1000});
         z.GetRect().SetLocalScale({0, 0, 1});
         Listen(z, log);
     },
     {{kDown, 0, {500, 500}}, {kUp, 0, {500, 500}}},
     {"b:Down#0", "b:Up#0", "b:Click#0"}},
    {"ARectMaskHidesChildrenOutsideIt",
     [](Node& s, Log_& log) {
         Node& mask = s.CreateChild("mask");
         mask.rectMask.emplace();
         // The press at (700, 500) hits the centre of this box, so it's the mask that keeps the
         // log empty.
         Listen(Box(mask, "c", {200, 0}), log);
     },
     {{kDown, 0, {700, 500}}, {kUp, 0, {700, 500}}},
     {}},
    {"AGroupThatDoesNotBlockLetsPointersThrough",
     [](Node& s, Log_& log) {
         OneButton(s, log);
         Node& group = s.CreateChild("group");
         group.alphaGroup.emplace();
         // `top` lies exactly over the button, which gets the press only because the group lets it
         // through.
         group.alphaGroup->blocksPointer = false;
         Listen(Box(group, "top", {}), log);
     },
     {{kDown, 0, {500, 500}}, {kUp, 0, {500, 500}}},
     {"b:Down#0", "b:Up#0", "b:Click#0"}},
    {"InactiveNodesCatchNothing",
     [](Node& s, Log_& log) {
         OneButton(s, log);
         Node& top = Box(s, "top", {});
         Listen(top, log);
         top.SetActive(false);
     },
     {{kDown, 0, {500, 500}}, {kUp, 0, {500, 500}}},
     {"b:Down#0", "b:Up#0", "b:Click#0"}},
    {"ANodeSwitchedOffMidDragStillHearsTheEndOfItsPress",
     [](Node& s, Log_& log) {
         Node& b = Box(s, "b", {});
         Listen(b, log);
         // Keyed by the log's address, as Listen has used the node's own. The node goes inactive
         // inside BeginDrag, so the Drag of that same move is already dropped. Up and EndDrag
         // still arrive, to let a listener finish what it began, but no Click.
         b.relay->Add(&log, PointerMask(PointerKind::BeginDrag), [&b](PointerKind, const PointerEvent&) {
             b.SetActive(false);
         });
     },
     {{kDown, 0, {500, 500}}, {kMove, 0, {510, 500}}, {kMove, 0, {520, 500}}, {kUp, 0, {520, 500}}},
     {"b:Down#0", "b:BeginDrag#0", "b:Up#0", "b:EndDrag#0"}},
    {"APressOnTheBarsBesideTheScreenStartsNothing",
     [](Node& s, Log_& log) {
         // Reaches from -1000 to 2000 across, so a press at 1100 is on the node but off the
         // screen. Moving back to 900 doesn't start it late.
         Listen(Box(s, "wide", {}, {3000, 1000}), log);
     },
     {{kDown, 0, {1100, 500}}, {kMove, 0, {900, 500}}, {kUp, 0, {900, 500}}, {kDown, 1, {500, -20}}},
     {}},
    {"ADragLeavingTheScreenGoesOnToItsEnd",
     OneButton,
     {{kDown, 0, {500, 500}}, {kMove, 0, {1200, 500}}, {kUp, 0, {1200, 500}}},
     {"b:Down#0", "b:BeginDrag#0", "b:Drag#0", "b:Up#0", "b:EndDrag#0"}},
    {"ACancelEndsThePressWithoutAClick",
     OneButton,
     {{kDown, 0, {500, 500}}, {kMove, 0, {510, 500}}, {kCancel, 0, {510, 500}}},
     {"b:Down#0", "b:BeginDrag#0", "b:Drag#0", "b:Up#0", "b:EndDrag#0"}},
    {"TheLaterSiblingIsOnTop",
     [](Node& s, Log_& log) {
         Listen(Box(s, "a", {}), log);
         // Covers 470 to 570, so the press at 505 is inside both boxes.
         Listen(Box(s, "b", {20, 0}), log);
     },
     {{kDown, 0, {505, 500}}, {kUp, 0, {505, 500}}},
     {"b:Down#0", "b:Up#0", "b:Click#0"}},
};

class Routes : public ::testing::TestWithParam<RouteCase> {};
}  // namespace

TEST_P(Routes, DeliverWhatThePointerDid) {
    Scene scene("pointers", -1, false);
    Node& screen = scene.CreateRoot("screen");
    // Position is the centre, so the root spans 0 to 1000, the same area as the router's screen
    // below.
    screen.GetRect().SetAnchoredPosition({500, 500});
    screen.GetRect().SetSizeDelta({1000, 1000});
    Log_ log;
    GetParam().build(screen, log);
    PointerRouter router;
    router.SetScreen({1000, 1000});
    const Scene* scenes[] = {&scene};
    for (const RawPointer& p : GetParam().pointers) router.Route(p, scenes);
    EXPECT_EQ(log, GetParam().expected);
    // Holds even where a pointer is never lifted, as in the case of the bars: a press off the
    // screen isn't kept at all.
    EXPECT_EQ(router.ActivePointers(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Pointer, Routes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });
