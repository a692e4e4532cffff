/*
 * Checks that the process-wide random source replays from a seed and that its identifiers have the
 * form of a UUID.
 */
#include <gtest/gtest.h>

#include <regex>

#include "platform/support/Random.h"

TEST(Random, ASeededSourceRepeatsAndAnUnseededOneDoesNot) {
    Platform::Random::Seed(42);
    const std::string first = Platform::Random::NewUniqueId();
    const uint32_t word = Platform::Random::Word();
    Platform::Random::Seed(42);
    // The calls come in the same order as after the first seeding, since each draw moves the
    // source on.
    EXPECT_EQ(Platform::Random::NewUniqueId(), first);
    EXPECT_EQ(Platform::Random::Word(), word);

    Platform::Random::Seed(std::nullopt);
    EXPECT_NE(Platform::Random::NewUniqueId(), Platform::Random::NewUniqueId());
}

TEST(Random, IdentifiersHaveTheVersionFourForm) {
    // A version 4 UUID has a 4 at the start of its third group, and its fourth group starts with
    // 8, 9, a or b because the top two bits there are fixed at 10.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(std::regex_match(Platform::Random::NewUniqueId(), form));
}
