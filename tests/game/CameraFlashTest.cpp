// The camera's answer to a tap in every play scene: the picture is read while
// the screen is as the child made it, then a flash, and the picture shrinks
// into the camera button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/scene/Node.h"
#include "tests/game/GamePlay.h"

namespace {
class CameraFlash : public GameTesting::GamePlay, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        GamePlay::SetUp();
        Testing::AcceptPrivacyPolicy(m_storage.Path());
        LoadContent(GetParam());
    }
    float Flash() const { return NodeAt("Canvas/Main/CameraFlash/Flash").alphaGroup->alpha; }
    float Photo() const { return NodeAt("Canvas/Main/CameraFlash/Photo").GetRect().LocalScale().x; }
};
}  // namespace

TEST_P(CameraFlash, FlashesAndSendsThePictureIntoTheCameraAfterItIsTaken) {
    EXPECT_EQ(Flash(), 0.0f);
    EXPECT_EQ(Photo(), 0.0f);
    Game().BroadcastEvent(Obj("Camera"), Pavrel::Pretend::BaseSenderEv("camera", "snap"));
    RunFrames(1);
    EXPECT_EQ(Flash(), 0.0f) << "the frame the picture is read from shows no flash";
    float brightest = 0, largest = 0;
    for (int i = 0; i < 30; ++i) {
        RunFrames(1);
        brightest = std::max(brightest, Flash());
        largest = std::max(largest, Photo());
    }
    EXPECT_GT(brightest, 0.8f);
    EXPECT_EQ(largest, 1.0f);
    RunFrames(60);
    EXPECT_EQ(Flash(), 0.0f);
    EXPECT_EQ(Photo(), 0.0f) << "gone into the camera";
}

INSTANTIATE_TEST_SUITE_P(PlayScenes, CameraFlash, ::testing::Values("popsicle", "scoop", "cake_round"));
