/*
 * Checks that a Ref or Life handle follows exactly one object: it reads that object while it lives
 * and nothing afterwards, even when newer objects take over what it left behind. The tests own
 * their objects through unique_ptr, so a reset or clear ends a life at a known point while the
 * handles remain. The larger tests repeat this with thousands of objects and with two threads
 * creating them at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "platform/scene/Object.h"

using namespace Platform;

namespace {
using Objects = std::vector<std::unique_ptr<Object>>;

Objects Make(size_t count) {
    Objects objects;
    for (size_t i = 0; i < count; ++i) objects.push_back(std::make_unique<Object>());
    return objects;
}

// refs runs parallel to objects and must be at least as long. The assertion ends only this helper
// at the first mismatch, not the calling test.
void ExpectAllLive(const Objects& objects, const std::vector<Ref<Object>>& refs) {
    for (size_t i = 0; i < objects.size(); ++i) ASSERT_EQ(refs[i].Get(), objects[i].get()) << "object " << i;
}
}  // namespace

TEST(Ref, ReadsNoneOnceDestroyedAlsoWhenANewObjectTakesItsPlace) {
    auto gone = std::make_unique<Object>();
    auto kept = std::make_unique<Object>();
    // Both handles are taken while the object lives, as they must outlast it to be tested.
    const Ref<Object> toGone = gone.get();
    const Life lifeOfGone = gone->LifeToken();
    const Ref<Object> toKept = kept.get();
    gone.reset();
    EXPECT_EQ(toGone.Get(), nullptr);
    EXPECT_TRUE(lifeOfGone.expired());
    // the next objects reuse what the destroyed one gave back, its memory included
    const Objects later = Make(8);
    EXPECT_EQ(toGone.Get(), nullptr);
    EXPECT_TRUE(lifeOfGone.expired());
    EXPECT_EQ(toKept.Get(), kept.get());
    // The newcomers must be readable through handles of their own, not just hidden from the old
    // one.
    for (const auto& o : later) EXPECT_EQ(Ref<Object>(o.get()).Get(), o.get());
}

TEST(Ref, EmptyHandlesReadNoneAndForeverNeverExpires) {
    EXPECT_EQ(Ref<Object>().Get(), nullptr);
    EXPECT_EQ(Ref<Object>(nullptr).Get(), nullptr);
    EXPECT_TRUE(Life().expired());
    const Objects churn = Make(3);
    EXPECT_FALSE(Life::Forever().expired());
}

// Many objects at once, past the first page of slots, then half of them gone.
TEST(Ref, ThousandsOfObjectsKeepTheirOwnLives) {
    Objects objects = Make(10000);
    std::vector<Ref<Object>> refs(objects.size());
    for (size_t i = 0; i < objects.size(); ++i) refs[i] = objects[i].get();
    ExpectAllLive(objects, refs);
    // Even indexes go and odd ones stay, so each dead object has live neighbours: refs[0] must
    // read null and refs[1] its object.
    for (size_t i = 0; i < objects.size(); i += 2) objects[i].reset();
    for (size_t i = 0; i < objects.size(); ++i)
        ASSERT_EQ(refs[i].Get(), i % 2 ? objects[i].get() : nullptr) << "object " << i;
}

// Scenes load on a worker thread while the main thread makes objects of its own.
TEST(Ref, ObjectsMadeOnTwoThreadsAtOnceNeverShareALife) {
    Objects onMain;
    Objects onWorker;
    // Each thread fills its own vector, so object creation is all they share. The join must come
    // before onWorker is touched here.
    std::thread worker([&] { onWorker = Make(5000); });
    onMain = Make(5000);
    worker.join();
    std::vector<Ref<Object>> mainRefs;
    for (const auto& o : onMain) mainRefs.emplace_back(o.get());
    // Had a main-thread object shared its life with a worker's, its handle would now read none.
    onWorker.clear();
    ExpectAllLive(onMain, mainRefs);
}
