/*
 * Shows one advertised app as a picture and turns a click on it into opening its link. The owning
 * view passes itself in through InitCrossPromoIcon, then supplies the content through
 * SetSpriteAndUrl. That order matters, because initialising clears the link.
 */
#include "promo/crosspromo/CrossPromoIcon.h"

#include "platform/input/Pointer.h"
#include "platform/scene/Rect.h"
#include "promo/crosspromo/ICrossPromoView.h"
#include "ui/GrownUpGate.h"
#include "util/RectExtensions.h"

namespace CrossPromo {

CrossPromoIcon::~CrossPromoIcon() {
    if (GetNode().relay) GetNode().relay->Remove(this);
}

void CrossPromoIcon::InitCrossPromoIcon(ICrossPromoView& controller, float scaleSize, bool /*hideAdText*/) {
    m_url.clear();
    m_controller = &controller;
    InitScaleSize(scaleSize);
    Platform::Node& node = GetNode();
    if (!node.relay) node.relay.emplace();
    // Removing first keeps a single handler when the icon is initialised again, so one click is
    // not handled twice.
    node.relay->Remove(this);
    node.relay->Add(this, Platform::PointerMask(Platform::PointerKind::Click),
                    [this](Platform::PointerKind, const Platform::PointerEvent&) { OnPress(); });
}

void CrossPromoIcon::SetSpriteAndUrl(Platform::SpritePtr sprite, const std::string& url) {
    if (Platform::Node* img = m_image.Get()) {
        if (!img->image) img->image.emplace();
        img->image->sprite = std::move(sprite);
    }
    m_url = url;
}

void CrossPromoIcon::OnPress() {
    // The link is requested first, because the view may answer the press by giving this icon its
    // next entry, which replaces m_url.
    if (!m_url.empty()) Pavrel::UI::RequestOpenAddress(m_url);
    if (m_controller) m_controller->OnIconPress();
}

float CrossPromoIcon::GetWidth() const { return Pavrel::RectExtensions::Width(GetRect()); }
float CrossPromoIcon::GetHeight() const { return Pavrel::RectExtensions::Height(GetRect()); }

void CrossPromoIcon::InitScaleSize(float scale) {
    m_scaleSize = scale;
    Pavrel::RectExtensions::SetScale(GetRect(), {scale, scale});
}

}  // namespace CrossPromo
