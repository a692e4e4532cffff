#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/support/Log.h"
#include "tween/ITween.h"

namespace Testing {

// A dormant scene with one node that has an image and a text label; nothing runs
// but what a test advances.
class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Log::SetEcho(false);
        Platform::Log::Clear();
        box.image.emplace();
        box.text.emplace();
    }
    // One UpdateTween per dt; the x of the anchored position after each, and
    // whether each update reported running.
    struct Steps {
        std::vector<float> xs;
        std::vector<bool> running;
    };
    Steps Run(Pavrel::Tween::ITween& tween, int count, float dt) {
        Steps s;
        for (int i = 0; i < count; ++i) {
            s.running.push_back(tween.UpdateTween(dt));
            s.xs.push_back(box.GetRect().AnchoredPosition().x);
        }
        return s;
    }
    bool HasError(std::string_view text) const {
        return Platform::Log::Contains(Platform::LogLevel::Error, text);
    }

    Platform::Scene scene{"s", 0, false};
    Platform::Node& root = scene.CreateRoot("Canvas");
    Platform::Node& box = root.CreateChild("box");
};

}  // namespace Testing
