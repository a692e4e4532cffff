/*
 * Checks a list of pointers with and without duplicates: adding, removing and looking objects up
 * by their derived type. The objects live on the test's stack, so the list must not delete them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/CComponentable.h"

using Pavrel::Generic::CComponentable;

namespace {
struct Part {
    // A virtual member makes the type polymorphic, which telling a Wheel from a Bell through a
    // Part pointer at run time depends on.
    virtual ~Part() = default;
};
struct Wheel : Part {};
struct Bell : Part {};
}  // namespace

TEST(CComponentable, WithoutDuplicatesAddsAnObjectOnce) {
    CComponentable<Part*> list(false);
    Wheel w;
    EXPECT_TRUE(list.AddComponent(&w));
    EXPECT_FALSE(list.AddComponent(&w));
    // Null is refused like a duplicate, with false and an unchanged list.
    EXPECT_FALSE(list.AddComponent(nullptr));
    EXPECT_EQ(list.Components, std::vector<Part*>{&w});
}

TEST(CComponentable, WithDuplicatesRemoveTakesOnlyTheFirst) {
    CComponentable<Part*> list(true);
    Wheel w;
    Bell b;
    list.AddComponents({&w, &b, &w});
    EXPECT_TRUE(list.RemoveComponent(&w));
    // Taking the first wheel from wheel, bell, wheel leaves bell, wheel; the order of the rest is
    // kept.
    EXPECT_EQ(list.Components, (std::vector<Part*>{&b, &w}));
    EXPECT_TRUE(list.RemoveComponent(&w));
    EXPECT_FALSE(list.RemoveComponent(&w));
}

TEST(CComponentable, LooksUpByTypeInListOrder) {
    CComponentable<Part*> list(true);
    Bell b1, b2;
    Wheel w;
    list.AddComponents(std::vector<Part*>{&b1, &w, &b2, &b1});
    EXPECT_EQ(list.GetComponent<Wheel>(), &w);
    EXPECT_EQ(list.GetComponent<Bell>(), &b1);
    const auto bells = list.GetComponents<Bell>();
    ASSERT_EQ(bells.Size(), 2u);  // a set: the repeated bell is in it once
    EXPECT_EQ(bells[0], &b1);
    EXPECT_EQ(bells[1], &b2);

    CComponentable<Part*> empty(false);
    // Finding nothing is no error: a single lookup gives null and a multiple one an empty set.
    EXPECT_EQ(empty.GetComponent<Wheel>(), nullptr);
    EXPECT_TRUE(empty.GetComponents<Wheel>().Empty());
}
