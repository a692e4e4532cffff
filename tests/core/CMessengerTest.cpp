/*
 * Checks which observers a broadcast reaches and in what order. The observers append to one shared
 * list, so the calls made on several objects can be compared as a single sequence. That list
 * outlives a test, which is why the fixture clears it before each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CMessenger.h"

using Pavrel::Generic::CMessenger;
using Pavrel::Generic::IObserver;

namespace {
struct Scored {
    int points;
};
struct Left {};
// No observer takes this type, so broadcasting it has to pass without effect.
struct Unheard {};

std::vector<std::string> g_heard;

// Observes two message types.
struct Both : IObserver<Scored>, IObserver<Left> {
    explicit Both(std::string n) : name(std::move(n)) {}
    void ReceiveMessage(const Scored& s) override {
        g_heard.push_back(name + " scored " + std::to_string(s.points));
    }
    void ReceiveMessage(const Left&) override { g_heard.push_back(name + " left"); }
    std::string name;
};
struct OnlyScores : IObserver<Scored> {
    void ReceiveMessage(const Scored&) override { g_heard.push_back("scores"); }
};

class Messenger : public ::testing::Test {
protected:
    void SetUp() override { g_heard.clear(); }
    CMessenger m_messenger;
    Both m_a{"a"}, m_b{"b"};
    OnlyScores m_scores;
};
}  // namespace

TEST_F(Messenger, DeliversInRegistrationOrderToObserversOfTheType) {
    m_messenger.AddObserver(&m_scores);
    m_messenger.AddObserver(&m_a);
    m_messenger.AddObserver(&m_b);
    // Registering again changes nothing: "a scored 3" appears once and keeps its place before b.
    m_messenger.AddObserver(&m_a);
    m_messenger.BroadcastMessage(Scored{3});
    // The first registered observer takes only scores, so this message skips it and goes to a and
    // b.
    m_messenger.BroadcastMessage(Left{});
    m_messenger.BroadcastMessage(Unheard{});
    EXPECT_EQ(g_heard, (std::vector<std::string>{"scores", "a scored 3", "b scored 3", "a left", "b left"}));
}

TEST_F(Messenger, RemoveAndClear) {
    m_messenger.AddObserver(&m_a);
    m_messenger.AddObserver(&m_b);
    EXPECT_TRUE(m_messenger.RemoveObserver(&m_a));
    // The second removal finds nothing and says so with false.
    EXPECT_FALSE(m_messenger.RemoveObserver(&m_a));
    m_messenger.BroadcastMessage(Left{});
    // Only b is left for the first broadcast, and nobody for the one after Clear, so the list ends
    // with a single "b left".
    m_messenger.Clear();
    m_messenger.BroadcastMessage(Left{});
    EXPECT_EQ(g_heard, std::vector<std::string>{"b left"});
}
