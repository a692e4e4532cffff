// The camera's answer to a tap in every play scene: the picture is read while
// the screen is as the child made it, then a flash, and a card showing the
// picture shrinks into the camera button, over everything in the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/SpriteSheet.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/window/Capture.h"
#include "tests/game/GamePlay.h"

namespace {
// A screen of one colour, read back as a display hands it over.
class OneColourScreen : public Platform::IFrameSource {
public:
    // Small and taller than wide, so a mix-up of width and height shows in the sprite's size.
    static constexpr int kWidth = 24, kHeight = 52;
    bool ReadFrame(Platform::FramePixels& out) override {
        out.width = kWidth;
        out.height = kHeight;
        out.order = Platform::FramePixels::Order::Bgra;
        out.bottomUp = true;
        out.pixels.clear();
        // Blue, green, red, alpha. The three colours differ, so a missed swap can't go unnoticed:
        // read as RGBA the pixel is 90, 200, 30, 255.
        for (int i = 0; i < kWidth * kHeight; ++i) out.pixels.insert(out.pixels.end(), {30, 200, 90, 255});
        return true;
    }
};

class CameraFlash : public GameTesting::GamePlay, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        GamePlay::SetUp();
        Testing::AcceptPrivacyPolicy(m_storage.Path());
        LoadContent(GetParam());
        // Reads from the one-colour screen in place of a window, so the tests know each pixel the
        // camera gets.
        m_capture = std::make_unique<Platform::ScreenCapture>(*m_engine, m_screen);
    }
    void TearDown() override {
        // The capture refers to the engine and to m_screen, so it is finished and released before
        // the base class tears down.
        if (m_capture) m_capture->Finish();
        m_capture.reset();
        GamePlay::TearDown();
    }
    // Sends the camera's event directly, without a tap on its button.
    void Snap() { Game().BroadcastEvent(Obj("Camera"), Pavrel::Pretend::BaseSenderEv("camera", "snap")); }
    float Flash() const { return NodeAt("Canvas/CameraFlash/Flash").alphaGroup->alpha; }
    // The card's scale: 0 when it can't be seen, 1 at full size.
    float Photo() const { return NodeAt("Canvas/CameraFlash/Photo").GetRect().LocalScale().x; }
    const Platform::Image& Picture() const { return *NodeAt("Canvas/CameraFlash/Photo/Picture").image; }
    // Nodes in the order they are drawn.
    std::vector<const Platform::Node*> DrawOrder() const {
        std::vector<const Platform::Node*> order;
        // A parent comes before its children, and siblings follow in their order. The lambda is
        // handed itself because it has no name to call inside its own body.
        auto walk = [&](auto& self, const Platform::Node& node) -> void {
            order.push_back(&node);
            for (const auto& child : node.Children()) self(self, *child);
        };
        for (const auto& root : m_engine->ActiveScene().Roots()) walk(walk, *root);
        return order;
    }

    OneColourScreen m_screen;
    std::unique_ptr<Platform::ScreenCapture> m_capture;
};
}  // namespace

TEST_P(CameraFlash, FlashesAndSendsThePictureIntoTheCameraAfterItIsTaken) {
    EXPECT_EQ(Flash(), 0.0f);
    EXPECT_EQ(Photo(), 0.0f);
    Snap();
    RunFrames(1);
    EXPECT_EQ(Flash(), 0.0f) << "the frame the picture is read from shows no flash";
    float brightest = 0, largest = 0;
    // Both values rise and fall, so the peaks over 30 frames are kept. The flash is sampled once a
    // frame and may miss its very top, hence 0.8; the card has to reach full size exactly.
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

TEST_P(CameraFlash, TheCardShowsThePictureThatWasKept) {
    EXPECT_FALSE(Picture().sprite) << "no picture before one is taken";
    Snap();
    // The first frame is the one the picture is read from, and the card has its sprite by the
    // second.
    RunFrames(2);
    ASSERT_TRUE(Picture().sprite);
    const Platform::Sprite& sprite = *Picture().sprite;
    EXPECT_EQ(sprite.width, OneColourScreen::kWidth);
    EXPECT_EQ(sprite.height, OneColourScreen::kHeight);
    EXPECT_TRUE(Picture().preserveAspect) << "the picture keeps its shape on the card";
    ASSERT_TRUE(sprite.sheet && sprite.sheet->HasPixels());
    // Row 26 of 52 and column 12 of 24: 4 x (24 x 26 + 12) = byte 2544, and the four bytes from
    // there are one pixel.
    const std::vector<uint8_t> middle(sprite.sheet->pixels.begin() + 4 * (sprite.sheet->width * 26 + 12),
                                      sprite.sheet->pixels.begin() + 4 * (sprite.sheet->width * 26 + 12) + 4);
    EXPECT_EQ(middle, (std::vector<uint8_t>{90, 200, 30, 255})) << "the screen's colour, as RGBA";
}

TEST_P(CameraFlash, DrawsOverEverythingInThePlayArea) {
    // a picked-up thing goes last in the play area
    NodeAt("Canvas/Main/Home").SetAsLastSibling();
    const std::vector<const Platform::Node*> order = DrawOrder();
    const auto at = [&](const Platform::Node* node) { return std::find(order.begin(), order.end(), node) - order.begin(); };
    const Platform::Node& main = NodeAt("Canvas/Main");
    // Becomes the latest draw position of the play area or anything below it. The loop climbs from
    // each node through its parents and counts the node if it meets Canvas/Main on the way.
    ptrdiff_t lastOfPlay = at(&main);
    for (const Platform::Node* node : order)
        for (const Platform::Node* n = node; n; n = n->Parent())
            if (n == &main) lastOfPlay = std::max(lastOfPlay, at(node));
    // Both parts of the effect must come after that position, even with Home moved to the end.
    for (const char* card : {"Canvas/CameraFlash/Flash", "Canvas/CameraFlash/Photo"})
        EXPECT_GT(at(&NodeAt(card)), lastOfPlay) << card;
}

// Each test above runs once in each of these scenes.
INSTANTIATE_TEST_SUITE_P(PlayScenes, CameraFlash, ::testing::Values("popsicle", "scoop", "cake_round"));
