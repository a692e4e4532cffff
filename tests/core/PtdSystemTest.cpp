/*
 * Checks that a scene may be opened by default, and that a condition, once set, decides for each
 * id it is given.
 */
#include <gtest/gtest.h>

#include "core/PtdSystem.h"

using Pavrel::Pretend::PtdSystem;

TEST(PtdSystem, OpensEverySceneUnlessAConditionSaysOtherwise) {
    PtdSystem system;
    EXPECT_TRUE(system.CanOpenScene(""));
    EXPECT_TRUE(system.CanOpenScene("cake"));
    system.OpenSceneConditions = [](const std::string& id) { return id != "cake"; };
    EXPECT_FALSE(system.CanOpenScene("cake"));
    EXPECT_TRUE(system.CanOpenScene("scoop"));
}
