#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "promo/crosspromo/ICrossPromoView.h"
#include "promo/crosspromo/PopupIcon.h"
#include "tween/ITween.h"
#include "util/Timer.h"

namespace CrossPromo {

// A centred single icon with a close button that fades in; each close moves on
// to the next stored popup entry.
class CrossPromoPopup : public Platform::Behaviour, public ICrossPromoView {
public:
    ~CrossPromoPopup() override;

    bool IsVisible() const override { return GetNode().ActiveSelf(); }
    void InitView(CrossPromoPersister& persister, bool hideAdText) override;
    void Show(int delay) override;
    void Hide() override;
    void UpdateView(float dt) override;
    void OnIconPress() override { OnClose(); }

    // Hides, and shows the next entry the next time.
    void OnClose();
    void AddIndex();
    void RefreshIcon();
    void SetCloseButtonScale();
    int32_t IndexPopup() const { return m_indexPopup; }

    Platform::Ref<PopupIcon> m_icon;
    Platform::Ref<Platform::Node> m_closeButton;
    // 0 counts as 1
    float m_scaleSize = 1.0f;
    PLATFORM_FIELDS(CrossPromoPopup, m_icon, m_closeButton, m_scaleSize)

private:
    void ShowNow();

    CrossPromoPersister* m_persister = nullptr;
    std::optional<Pavrel::Chrono::Timer> m_timer;
    std::vector<std::shared_ptr<Pavrel::Tween::ITween>> m_tweens;
    std::shared_ptr<Pavrel::Tween::ITween> m_tweenShow;
    int32_t m_indexPopup = 0;
};

}  // namespace CrossPromo
