#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/support/Math.h"
#include "promo/crosspromo/BannerIcon.h"
#include "promo/crosspromo/ICrossPromoView.h"
#include "promo/crosspromo/Position.h"
#include "tween/ITween.h"
#include "util/Timer.h"

namespace CrossPromo {

// A strip 100 units thick along one screen edge that slides in and shows one
// stored banner entry per slot.
class CrossPromoBanner : public Platform::Behaviour, public ICrossPromoView {
public:
    // the strip's thickness, in canvas units
    static constexpr float m_viewThick = 100.0f;

    bool IsVisible() const override { return GetNode().ActiveSelf(); }
    void InitView(CrossPromoPersister& persister, bool hideAdText) override;
    void Show(int delay) override;
    void Hide() override;
    void UpdateView(float dt) override;
    void OnIconPress() override {}

    // The slots show the stored entries whose pictures are present, in order.
    void RefreshIcons();
    void InitPosition();
    void InitIcons(bool hideAdText);
    void RepositionIcons();
    // Shrinks every slot to 0.9 when the last one would reach past the strip.
    void CheckOutOfScreen();
    float GetWidth() const;
    float GetHeight() const;

    Position m_position = Position::top;
    std::vector<Platform::Ref<BannerIcon>> m_icons;
    // 0 counts as 1
    float m_scaleSize = 1.0f;
    // distance of the icon row from the strip's inner edge, before scaling
    float m_offset = 0.0f;
    PLATFORM_FIELDS(CrossPromoBanner, m_position, m_icons, m_scaleSize, m_offset)

private:
    void ShowNow();
    bool IsVertical() const { return m_position == Position::left || m_position == Position::right; }
    // How many slots show an entry: the smaller of the slot and entry counts.
    size_t ShownCount() const;
    BannerIcon* Slot(size_t i) const { return i < m_icons.size() ? m_icons[i].Get() : nullptr; }

    CrossPromoPersister* m_persister = nullptr;
    std::optional<Pavrel::Chrono::Timer> m_timer;
    Platform::Vec2 m_showPos;
    Platform::Vec2 m_hidePos;
    std::vector<std::shared_ptr<Pavrel::Tween::ITween>> m_tweens;
    std::shared_ptr<Pavrel::Tween::ITween> m_tweenShow;
};

}  // namespace CrossPromo
