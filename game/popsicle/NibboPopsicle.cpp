/*
 * Grows a stack of coloured bands while the panel is held. Events only change state: a flavour
 * event stores the colour number, and a panel press starts a band if that number differs from the
 * last band's. UpdateComponent then grows the newest band, moves the splash to its top and checks
 * the lock and full heights. m_lastFillPosition, the top of the fill, links these steps: it places
 * the next band and decides both checks.
 */
#include "game/popsicle/NibboPopsicle.h"

#include <array>
#include <charconv>
#include <string_view>

#include "platform/scene/Node.h"
#include "pretend/components/effects/PtdParticle.h"
#include "pretend/components/effects/PtdParticleController.h"

namespace Pavrel::Game {
namespace {
constexpr std::string_view kPanelSender = "icepanel";
constexpr std::string_view kPanelPress = "ev_panel_press";
constexpr std::string_view kPanelRelease = "ev_panel_release";
constexpr std::string_view kFlavor = "flavor";
constexpr std::string_view kFlavorButton = "buttonflavor";
constexpr const char* kShapeSender = "selectedshape";
constexpr const char* kFillLock = "ev_fill_lock";
constexpr const char* kFillDone = "ev_fill_done";

struct Rgb {
    uint8_t r, g, b;
};
// flavour numbers 1..15
constexpr std::array<Rgb, 15> kFlavors{{{255, 236, 16},
                                        {4, 103, 188},
                                        {131, 219, 254},
                                        {125, 0, 17},
                                        {84, 38, 11},
                                        {109, 51, 5},
                                        {43, 23, 9},
                                        {255, 225, 179},
                                        {146, 237, 85},
                                        {98, 243, 208},
                                        {255, 136, 20},
                                        {238, 207, 111},
                                        {255, 96, 172},
                                        {220, 28, 33},
                                        {249, 222, 140}}};

// The whole text as a decimal integer (an optional sign, then digits); 0 otherwise.
int32_t ParseColorNumber(std::string_view text) {
    // from_chars accepts a minus sign but no plus, so a leading plus is dropped here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing text, overflow and empty input all give 0: "12" is 12, but "12a" stops before the
    // end and is 0.
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : 0;
}
}  // namespace

Platform::Color NibboPopsicle::FlavorColor(int32_t number) {
    // Checked before the table is indexed, since the number comes from event text and may be 0,
    // negative or too large.
    if (number < 1 || number > int32_t(kFlavors.size())) return {1, 1, 1, kBandAlpha};
    // Numbers start at 1 and the table at 0: flavour 2 reads entry 1, {4, 103, 188}, or about
    // (0.016, 0.404, 0.737) after dividing by 255.
    const Rgb& c = kFlavors[size_t(number - 1)];
    return {float(c.r) / 255.0f, float(c.g) / 255.0f, float(c.b) / 255.0f, kBandAlpha};
}

void NibboPopsicle::InitComponent(Core::ISceneStarter& sceneStarter,
                                  Pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_colorFillImages.clear();
    m_lastFillPosition = m_firstFillImagePosition;
    if (Platform::Node* splash = m_splashParticle.Get()) {
        m_isUseSplash = true;
        Platform::Rect& rt = splash->GetRect();
        // Only y is moved to the bottom of the mould; the splash keeps the x given in the scene.
        rt.SetAnchoredPosition({rt.AnchoredPosition().x, m_firstFillImagePosition});
    }
}

bool NibboPopsicle::OnReceiveEvent(const Pretend::BaseSenderEv& ev, Pretend::EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    const std::string_view sender = ev.m_senderId;
    const std::string_view id = ev.m_eventId;
    // Panel events need an exact sender. A flavour event needs "flavor" in both sender and event
    // id, and a sender other than "buttonflavor". The number is cut at a fixed place, so
    // "flavor12" gives 12, while "flavor" alone or "xflavor3" (which leaves "r3") gives 0, shown
    // as white.
    if (sender == kPanelSender) {
        if (id == kPanelPress)
            PanelPressed();
        else if (id == kPanelRelease)
            PanelUnpressed();
    } else if (sender.find(kFlavor) != std::string_view::npos && id.find(kFlavor) != std::string_view::npos &&
               sender != kFlavorButton) {
        // the event id carries the number after its first six characters ("flavor12")
        m_selectedColor = ParseColorNumber(id.size() > kFlavor.size() ? id.substr(kFlavor.size()) : "");
    }
    // While active it returns true for every event, including those it ignores.
    return true;
}

void NibboPopsicle::PanelPressed() {
    m_panelPressed = 1;
    // Pressing again with the same flavour goes on with the current band. A flavour picked during
    // a press takes effect at the next press. m_lastColor starts at -1, so a first press with no
    // flavour picked still makes a band, for number 0.
    if (m_lastColor != m_selectedColor) {
        m_lastColor = m_selectedColor;
        CreateNewColorFill();
    }
}

void NibboPopsicle::PanelUnpressed() {
    // Once locked, letting go no longer stops the fill; CheckDone does.
    if (!m_isLock) m_panelPressed = 0;
}

void NibboPopsicle::CreateNewColorFill() {
    ++m_lastIndex;
    m_lastFillPosition += m_mixOffset;
    Platform::Node& fill = GetNode().CreateChild("fill");
    fill.image.emplace();
    fill.image->sprite = m_pixelSprite;
    fill.image->catchesPointer = false;
    Platform::Rect& rt = fill.GetRect();
    // With the pivot at the bottom edge, a growing height extends the band upwards and its
    // anchored y stays at its base.
    rt.SetPivot({0.5f, 0.0f});
    rt.SetAnchoredPosition({0.0f, m_lastFillPosition});
    rt.SetSizeDelta({m_fillWidth, kNewBandHeight});
    rt.SetLocalScale({1, 1, 1});
    SetColor(*fill.image);
    // Appended last, because UpdateComponent grows the band at the back of the list.
    m_colorFillImages.emplace_back(&fill);
}

void NibboPopsicle::SetColor(Platform::Image& image) {
    image.color = FlavorColor(m_selectedColor);
    if (!m_isUseSplash) return;
    Platform::Node* splash = m_splashParticle.Get();
    auto* particles = splash ? splash->GetBehaviour<Pretend::PtdParticleController>() : nullptr;
    if (!particles) return;
    // Particles that are null or whose node has no image are skipped.
    for (const auto& particle : particles->GetParticles())
        if (particle && particle->GetNode().image) particle->GetNode().image->color = image.color;
}

void NibboPopsicle::UpdateComponent(float dt) {
    if (m_panelPressed != 1 || m_colorFillImages.empty()) return;
    Platform::Node* band = m_colorFillImages.back().Get();
    if (!band) return;
    Platform::Rect& rt = band->GetRect();
    // Scaling by dt keeps the speed independent of the frame rate: 70 units per second takes about
    // 7.0 seconds from -282 to the lock at 210, and about 7.6 to the full mark at 250.
    rt.SetSizeDelta({rt.SizeDelta().x, rt.SizeDelta().y + m_fillIncrement * dt});
    // Base plus height is the top only because the pivot is at the bottom.
    m_lastFillPosition = rt.AnchoredPosition().y + rt.SizeDelta().y;
    if (m_isUseSplash)
        if (Platform::Node* splash = m_splashParticle.Get())
            splash->GetRect().SetAnchoredPosition(
                {splash->GetRect().AnchoredPosition().x, m_lastFillPosition});
    // Lock is checked before done, so a long frame that passes both heights sends the lock event
    // first.
    CheckLock();
    CheckDone();
}

void NibboPopsicle::CheckLock() {
    if (m_lastFillPosition < m_fillYLock) return;
    BroadcastEvent(Pretend::BaseSenderEv(kShapeSender, kFillLock));
    m_isLock = true;
}

void NibboPopsicle::CheckDone() {
    if (m_lastFillPosition < m_fillYTarget) return;
    BroadcastEvent(Pretend::BaseSenderEv(kShapeSender, kFillDone));
    // Clears the flag that UpdateComponent tests, which ends the growth even when the release was
    // ignored under the lock.
    m_panelPressed = 0;
}

}  // namespace Pavrel::Game
