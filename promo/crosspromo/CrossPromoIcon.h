#pragma once
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"

namespace CrossPromo {

class ICrossPromoView;

// One advertised app on a view: its picture, and its link opened when pressed.
class CrossPromoIcon : public Platform::Behaviour {
public:
    ~CrossPromoIcon() override;

    // Forgets the link, takes the view and the own rect, scales to `scaleSize`
    // and listens for presses.
    virtual void InitCrossPromoIcon(ICrossPromoView& controller, float scaleSize, bool hideAdText);
    void SetSpriteAndUrl(Platform::SpritePtr sprite, const std::string& url);
    // Opens the link (when there is one) behind the grown-up gate, then tells the view.
    void OnPress();
    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }
    float GetWidth() const;
    float GetHeight() const;
    float GetScaledWidth() const { return GetWidth() * m_scaleSize; }
    float GetScaledHeight() const { return GetHeight() * m_scaleSize; }
    float ScaleSize() const { return m_scaleSize; }
    // Local scale (scale, scale), recorded as the icon's scale.
    void InitScaleSize(float scale);
    void ReInitScale(float scale) { InitScaleSize(scale); }
    const std::string& Url() const { return m_url; }

    // the image that shows the picture
    Platform::Ref<Platform::Node> m_image;
    // the part that is animated
    Platform::Ref<Platform::Node> m_placeHolder;
    PLATFORM_FIELDS(CrossPromoIcon, m_image, m_placeHolder)

protected:
    ICrossPromoView* Controller() const { return m_controller; }

private:
    ICrossPromoView* m_controller = nullptr;
    float m_scaleSize = 1.0f;
    std::string m_url;
};

}  // namespace CrossPromo
