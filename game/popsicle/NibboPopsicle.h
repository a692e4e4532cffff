#pragma once
#include <cstdint>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Object.h"
#include "platform/support/Math.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"

namespace Platform {
class Node;
struct Image;
}  // namespace Platform

namespace Pavrel::Game {

// Fills a popsicle mould from the bottom up while the pour panel is held: one
// band per flavour change, coloured by flavour, with an optional splash riding
// the top of the fill. Tells the scene when the fill is locked in and when full.
class NibboPopsicle : public Pretend::PtdComponentActive, public Pretend::IUpdateableComponent {
public:
    // anchored y of the mould's bottom
    static constexpr float m_firstFillImagePosition = -282.0f;
    static constexpr float m_fillWidth = 564.0f;
    // units per second
    static constexpr float m_fillIncrement = 70.0f;
    // a new band's start above the previous top
    static constexpr float m_mixOffset = 0.0f;
    // top of the fill when the mould is full
    static constexpr float m_fillYTarget = 250.0f;
    // past this the fill goes on by itself
    static constexpr float m_fillYLock = 210.0f;
    // a new band starts this tall, so it never divides by a zero size
    static constexpr float kNewBandHeight = 0.0001f;
    static constexpr float kBandAlpha = 250.0f / 255.0f;

    void InitComponent(Core::ISceneStarter& sceneStarter, Pretend::IGameController& gameController) override;
    bool OnReceiveEvent(const Pretend::BaseSenderEv& ev, Pretend::EventScope scope) override;
    void UpdateComponent(float dt) override;

    // The colour of a flavour number; white for any number outside 1..15.
    static Platform::Color FlavorColor(int32_t number);

    // the sprite every band shows
    Platform::SpritePtr m_pixelSprite;
    // the node of the splash's particle controller, optional; its particles take
    // the newest band's colour
    Platform::Ref<Platform::Node> m_splashParticle;
    PLATFORM_FIELDS_BASE(NibboPopsicle, Pretend::PtdComponentActive, m_pixelSprite, m_splashParticle)

    // the bands' nodes, oldest first
    const std::vector<Platform::Ref<Platform::Node>>& Bands() const { return m_colorFillImages; }
    float FillTop() const { return m_lastFillPosition; }
    bool IsLocked() const { return m_isLock; }

private:
    void PanelPressed();
    void PanelUnpressed();
    void CreateNewColorFill();
    void SetColor(Platform::Image& image);
    void CheckLock();
    void CheckDone();

    std::vector<Platform::Ref<Platform::Node>> m_colorFillImages;
    float m_lastFillPosition = m_firstFillImagePosition;
    int32_t m_lastColor = -1;
    int32_t m_selectedColor = 0;
    int32_t m_lastIndex = -1;
    int32_t m_panelPressed = 0;
    bool m_isLock = false;
    bool m_isUseSplash = false;
};

}  // namespace Pavrel::Game
