/*
 * Shows one stored popup entry at a time, fading in at once or after a delay, and steps to the
 * next entry when closed. InitView wires the icon and close button and builds the fade; UpdateView
 * must then be called with the elapsed time, as it drives both the delay and the fade. Pressing
 * the icon or the close button ends in OnClose.
 */
#include "promo/crosspromo/CrossPromoPopup.h"

#include "platform/Engine.h"
#include "platform/input/Pointer.h"
#include "platform/scene/Rect.h"
#include "promo/crosspromo/CrossPromoPersister.h"
#include "promo/crosspromo/IconFile.h"
#include "tween/CTweenFade.h"
#include "util/RectExtensions.h"

namespace CrossPromo {

// seconds the pop-up takes to fade in
constexpr float kShowSeconds = 0.2f;

// The handler on the close button's node captures this, so it has to go before the pop-up does.
CrossPromoPopup::~CrossPromoPopup() {
    if (Platform::Node* close = m_closeButton.Get(); close && close->relay) close->relay->Remove(this);
}

void CrossPromoPopup::InitView(CrossPromoPersister& persister, bool /*hideAdText*/) {
    if (!GetNode().alphaGroup) GetNode().alphaGroup.emplace();
    if (m_scaleSize == 0.0f) m_scaleSize = 1.0f;
    m_persister = &persister;
    m_timer.reset();
    if (PopupIcon* icon = m_icon.Get()) icon->InitCrossPromoIcon(*this, m_scaleSize, false);
    if (Platform::Node* close = m_closeButton.Get()) {
        if (!close->relay) close->relay.emplace();
        close->relay->Remove(this);
        close->relay->Add(this, Platform::PointerMask(Platform::PointerKind::Click),
                          [this](Platform::PointerKind, const Platform::PointerEvent&) { OnClose(); });
    }
    // Must follow the icon's initialisation, because the position is worked out from the scale
    // recorded there.
    SetCloseButtonScale();
    Hide();
    m_tweenShow = std::make_shared<Pavrel::Tween::CTweenFade>(GetNode(), 1.0f, kShowSeconds, 0.0f,
                                                              Pavrel::Tween::Easing::Linear,
                                                              Pavrel::Tween::TargetType::AlphaGroup);
    m_tweens.push_back(m_tweenShow);
    m_indexPopup = 0;
    RefreshIcon();
}

void CrossPromoPopup::SetCloseButtonScale() {
    Platform::Node* close = m_closeButton.Get();
    PopupIcon* icon = m_icon.Get();
    if (!close || !icon) return;
    const float s = m_scaleSize;
    const float w = icon->GetWidth() * icon->ScaleSize();
    const float h = icon->GetHeight() * icon->ScaleSize();
    Pavrel::RectExtensions::SetScale(close->GetRect(), {s, s});
    // Half the scaled icon size, pulled in by 5 scaled units: a 400 by 300 icon at scale 0.5 is
    // 200 by 150, giving x = 2.5 - 100 = -97.5 and y = 75 - 2.5 = 72.5.
    close->GetRect().SetAnchoredPosition({5 * s - w / 2, h / 2 - 5 * s});
}

void CrossPromoPopup::Show(int delay) {
    // A request made while one is pending or the pop-up is up is dropped, so repeated calls do not
    // restart the delay.
    if (m_timer || GetNode().ActiveSelf()) return;
    if (delay == 0)
        ShowNow();
    else
        m_timer.emplace(int32_t(delay));
}

void CrossPromoPopup::ShowNow() {
    GetNode().SetActive(true);
    if (m_tweenShow) m_tweenShow->Play();
}

void CrossPromoPopup::Hide() {
    // Also cancels a delayed Show that has not come due.
    m_timer.reset();
    GetNode().SetActive(false);
    if (GetNode().alphaGroup) GetNode().alphaGroup->alpha = 0.0f;
}

void CrossPromoPopup::UpdateView(float dt) {
    if (m_timer && !m_timer->UpdateTimer(dt)) {
        m_timer.reset();
        ShowNow();
    }
    for (const auto& tween : m_tweens) tween->UpdateTween(dt);
}

void CrossPromoPopup::OnClose() {
    Hide();
    // The index moves before the refresh, which loads whichever entry it points at.
    AddIndex();
    RefreshIcon();
}

void CrossPromoPopup::AddIndex() {
    ++m_indexPopup;
    // Wraps to the start: with 3 entries the index runs 0, 1, 2, 0. It is also 0 when there are no
    // entries.
    if (!m_persister || size_t(m_indexPopup) >= m_persister->StoredData().popups.size()) m_indexPopup = 0;
}

void CrossPromoPopup::RefreshIcon() {
    if (!m_persister) return;
    const auto& popups = m_persister->StoredData().popups;
    if (popups.empty()) return;
    // a refreshed feed may hold fewer entries than the one the index stepped through
    if (m_indexPopup < 0 || size_t(m_indexPopup) >= popups.size()) m_indexPopup = 0;
    PopupIcon* icon = m_icon.Get();
    if (!icon) return;
    // Hidden first, so an entry whose picture does not load leaves the icon hidden instead of
    // showing the previous app.
    icon->Hide();
    const IconData& entry = popups[size_t(m_indexPopup)];
    if (Platform::SpritePtr sprite =
            IconFile::LoadSprite(Platform::Engine::Current().GetStorage(), entry.img)) {
        icon->SetSpriteAndUrl(std::move(sprite), entry.url);
        icon->Show();
    }
}

}  // namespace CrossPromo
