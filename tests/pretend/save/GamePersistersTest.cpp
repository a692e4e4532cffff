/*
 * Runs a registry of persisters through start-up and saving. Probe persisters append to a shared
 * call log, so the test can check order as well as results, while a real PtdPersister in the same
 * scene shows its effect through the file it writes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/Node.h"
#include "pretend/save/GamePersisters.h"
#include "pretend/save/PtdPersister.h"
#include "tests/common/TestEngine.h"
#include "tests/pretend/Probes.h"

using Pavrel::Serialization::GamePersisters;
using PretendTesting::Calls;
using ::testing::ElementsAre;

namespace {
class Registry : public Testing::EngineTest {};
}  // namespace

TEST_F(Registry, InitsEveryPersisterBelowItInPreOrderThenStartsThemAndSavesAll) {
    PretendTesting::RegisterProbes();
    StartEngine(TestData("pretend"));
    ASSERT_TRUE(m_engine->LoadSceneNow("persisters"));
    // Only calls made from here on count, so anything logged during the scene load is dropped.
    Calls().clear();
    auto& registry = *m_engine->ActiveScene().Find("Registry")->GetBehaviour<GamePersisters>();
    registry.InitSystem();
    EXPECT_THAT(Calls(), ElementsAre("a.init", "b.init", "c.init", "a.start", "b.start", "c.start"));
    EXPECT_NE(registry.GetPersister<Pavrel::Pretend::PtdPersister>(), nullptr);
    EXPECT_EQ(registry.GetPersister<PretendTesting::ProbePersister>()->m_label, "a");
    EXPECT_TRUE(m_engine->GetStorage().Exists(Pavrel::Pretend::PtdPersister::kFileName));

    Calls().clear();
    // Start-up already wrote the file; with it gone, finding it after SaveAll proves a fresh
    // write.
    ASSERT_TRUE(m_engine->GetStorage().Delete(Pavrel::Pretend::PtdPersister::kFileName));
    EXPECT_FALSE(registry.SaveAll());  // b fails; the others are still written
    EXPECT_THAT(Calls(), ElementsAre("a.save", "b.save", "c.save"));
    EXPECT_TRUE(m_engine->GetStorage().Exists(Pavrel::Pretend::PtdPersister::kFileName));
}
