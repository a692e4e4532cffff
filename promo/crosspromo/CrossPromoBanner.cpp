/*
 * Places a strip of icon slots along one edge, fills them from the persister's stored banners and
 * slides the strip into view. InitView has to come first, since it sets the shown and hidden
 * positions and the tween that the other methods use. After that UpdateView drives the delayed
 * show, the tweens and the icons, and RefreshIcons can be called again to reread the stored
 * banners.
 */
#include "promo/crosspromo/CrossPromoBanner.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/scene/Rect.h"
#include "promo/crosspromo/CrossPromoPersister.h"
#include "promo/crosspromo/IconFile.h"
#include "tween/CTweenMove.h"
#include "util/RectExtensions.h"

namespace CrossPromo {

using Platform::Vec2;
namespace RectExt = Pavrel::RectExtensions;

// seconds the strip takes to slide in
constexpr float kShowSeconds = 0.3f;
// the slots' scale once they would not fit
constexpr float kShrunkScale = 0.9f;

void CrossPromoBanner::InitView(CrossPromoPersister& persister, bool hideAdText) {
    m_persister = &persister;
    // Zero counts as unset; used as a scale it would shrink the slots to nothing.
    if (m_scaleSize == 0.0f) m_scaleSize = 1.0f;
    // Comes before Hide and the tween, which need m_hidePos and m_showPos.
    InitPosition();
    InitIcons(hideAdText);
    m_timer.reset();
    Hide();
    m_tweenShow = std::make_shared<Pavrel::Tween::CTweenMove>(
        GetNode(), m_showPos, kShowSeconds, Pavrel::Tween::Easing::OutQuad, Pavrel::Tween::TargetType::Rect);
    m_tweens.push_back(m_tweenShow);
    RefreshIcons();
}

void CrossPromoBanner::InitPosition() {
    Platform::Rect& rt = GetRect();
    // Read before anything below moves the strip: where it stands now is where the slide ends.
    m_showPos = rt.AnchoredPosition();
    switch (m_position) {
        case Position::top:
            rt.SetAnchorMin({0, 1});
            rt.SetAnchorMax({1, 1});
            rt.SetPivot({0.5f, 1});
            RectExt::SetHeight(rt, m_viewThick);
            // The hidden place is one thickness further out. With a thickness of 100 and a shown y
            // of 0, the strip waits at y 100, just past the edge.
            m_hidePos = m_showPos + Vec2{0, m_viewThick};
            break;
        case Position::bottom:
            rt.SetAnchorMin({0, 0});
            rt.SetAnchorMax({1, 0});
            rt.SetPivot({0.5f, 0});
            RectExt::SetHeight(rt, m_viewThick);
            m_hidePos = m_showPos + Vec2{0, -m_viewThick};
            break;
        case Position::left:
        case Position::right: {
            const float x = m_position == Position::left ? 0.0f : 1.0f;
            rt.SetAnchorMin({x, 0});
            rt.SetAnchorMax({x, 1});
            // Both offsets get this x and a zero y, so the strip spans the full height between its
            // anchors and has no width until SetWidth below.
            const float edge = rt.OffsetMin().x;
            rt.SetOffsetMin({edge, 0});
            rt.SetOffsetMax({edge, 0});
            rt.SetPivot({x, 0.5f});
            RectExt::SetWidth(rt, m_viewThick);
            m_hidePos = m_showPos + Vec2{m_position == Position::left ? -m_viewThick : m_viewThick, 0};
            break;
        }
    }
    rt.SetAnchoredPosition(m_hidePos);
}

void CrossPromoBanner::InitIcons(bool hideAdText) {
    for (const auto& slot : m_icons)
        if (BannerIcon* icon = slot.Get()) icon->InitCrossPromoIcon(*this, m_scaleSize, hideAdText);
}

void CrossPromoBanner::RefreshIcons() {
    // All slots are hidden first, so those that get no banner or no sprite stay hidden.
    for (const auto& slot : m_icons)
        if (BannerIcon* icon = slot.Get()) icon->Hide();
    if (!m_persister) return;
    const auto& banners = m_persister->StoredData().banners;
    const Platform::Storage& storage = Platform::Engine::Current().GetStorage();
    for (size_t i = 0; i < banners.size(); ++i) {
        if (i >= m_icons.size()) return;
        BannerIcon* icon = Slot(i);
        if (!icon) continue;
        if (Platform::SpritePtr sprite = IconFile::LoadSprite(storage, banners[i].img)) {
            icon->SetSpriteAndUrl(std::move(sprite), banners[i].url);
            icon->Show();
        }
    }
    RepositionIcons();
    CheckOutOfScreen();
}

// Counts stored banners up to the number of slots, whether or not their image loaded: 5 banners
// and 3 slots give 3. Without a persister it is 0.
size_t CrossPromoBanner::ShownCount() const {
    return m_persister ? std::min(m_icons.size(), m_persister->StoredData().banners.size()) : 0;
}

void CrossPromoBanner::RepositionIcons() {
    const size_t n = ShownCount();
    BannerIcon* first = Slot(0);
    if (n == 0 || !first) return;
    const float a = m_offset * m_scaleSize;
    const bool vertical = IsVertical();
    const float L = vertical ? GetHeight() : GetWidth();
    // The first slot's size stands for all of them, so the spacing is even only if the slots are
    // equally large.
    const float b = (vertical ? first->GetHeight() : first->GetWidth()) * first->ScaleSize();
    const float h = (vertical ? first->GetWidth() : first->GetHeight()) * first->ScaleSize() * 0.5f;
    const bool farEdge = m_position == Position::right || m_position == Position::top;
    // Offset across the strip, from its middle, that leaves a gap of a to the outer edge. With
    // thickness 100, h 40 and a 5 it is 5 at the top or right and -5 at the bottom or left.
    const float cross = farEdge ? m_viewThick / 2 - h - a : a + h - m_viewThick / 2;
    // Equal gaps before, between and after the slots. For L 600, b 100 and n 3, c is 75 and d
    // starts at 50 + 75 - 300 = -175, so the slots sit at -175, 0 and 175.
    const float c = (L - b * float(n)) / float(n + 1);
    float d = b / 2 + c - L / 2;
    for (size_t i = 0; i < n; ++i) {
        if (BannerIcon* icon = Slot(i)) {
            if (vertical)
                icon->SetPosition(cross, d);
            else
                icon->SetPosition(d, cross);
        }
        d += b + c;
    }
}

void CrossPromoBanner::CheckOutOfScreen() {
    const size_t n = ShownCount();
    BannerIcon* first = Slot(0);
    BannerIcon* last = Slot(n - 1);
    if (n == 0 || !first || !last) return;
    const bool vertical = IsVertical();
    const float L = vertical ? GetHeight() : GetWidth();
    const float along = vertical ? first->GetScaledHeight() : first->GetScaledWidth();
    const float lastAt = vertical ? last->GetY() : last->GetX();
    // True when the last slot's far end passes the end of the strip, which happens once the gaps
    // turn negative. Three slots of 250 in 600 give a gap of -37.5 and a last centre at 212.5; its
    // end at 337.5 is beyond 300.
    if (!(L / 2 < along / 2 + lastAt)) return;
    for (const auto& slot : m_icons)
        if (BannerIcon* icon = slot.Get()) icon->ReInitScale(kShrunkScale);
    // The gaps depend on the slot scale, so the row is laid out again. The result is not checked a
    // second time.
    RepositionIcons();
}

float CrossPromoBanner::GetWidth() const { return RectExt::Width(GetRect()); }
float CrossPromoBanner::GetHeight() const { return RectExt::Height(GetRect()); }

void CrossPromoBanner::Show(int delay) {
    // A pending delayed show wins: further calls are ignored until it fires or Hide cancels it,
    // even with a delay of 0.
    if (m_timer) return;
    if (delay == 0)
        ShowNow();
    else
        m_timer.emplace(int32_t(delay));
}

void CrossPromoBanner::ShowNow() {
    GetNode().SetActive(true);
    if (m_tweenShow) m_tweenShow->Play();
    for (const auto& slot : m_icons)
        if (BannerIcon* icon = slot.Get()) icon->StartDelayAnimation();
}

void CrossPromoBanner::Hide() {
    // Cancels a pending delayed show, which would otherwise bring the strip back later.
    m_timer.reset();
    GetNode().SetActive(false);
    // Puts the strip back outside, so that the next show slides in from there.
    GetRect().SetAnchoredPosition(m_hidePos);
}

void CrossPromoBanner::UpdateView(float dt) {
    if (m_timer && !m_timer->UpdateTimer(dt)) {
        // Cleared once it has run out, so that later calls to Show are accepted again.
        m_timer.reset();
        ShowNow();
    }
    for (const auto& tween : m_tweens) tween->UpdateTween(dt);
    for (const auto& slot : m_icons)
        if (BannerIcon* icon = slot.Get()) icon->UpdateIcon(dt);
}

}  // namespace CrossPromo
