#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "platform/support/Math.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/components/choices/ArrayImageData.h"
#include "pretend/events/ReceiverEvents.h"
#include "pretend/events/SelectArrayEv.h"
#include "tween/CTween.h"
#include "tween/TweenValues.h"

namespace Pavrel::Pretend {

// An image whose sprite is picked from a two-level table by events: a key (a
// flavour) and a value (a fill stage). It can play the current key's values as a
// frame animation. The choice is saved with the scene.
class PtdArrayable : public PtdComponentActive,
                     public IUpdateableComponent,
                     public Tween::ITweenTarget<Tween::TweenAnimData> {
public:
    PtdArrayable();
    ~PtdArrayable() override;

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;
    void Reinit() override;
    void OnLoaded() override;

    // Shows the sprite of Key / Value when the table has one; the value list
    // follows the key either way.
    void Render(bool isInit);
    Tween::TweenAnimData& GetTargetData(Tween::TweenAnimData& data) override;
    // Shows value data.CurIdx of the current key.
    void SetTargetData(const Tween::TweenAnimData& data) override;

    const std::string& Key() const { return m_key; }
    void SetKey(std::string key) { m_key = std::move(key); }
    const std::string& Value() const { return m_value; }
    void SetValue(std::string value) { m_value = std::move(value); }
    bool IsAnimating() const { return m_animTween != nullptr; }

    std::vector<ArrayableEv> m_keyEvs;
    std::vector<ArrayableEv> m_valueEvs;
    std::vector<SelectArrayEv> m_selectKeyEvs;
    std::vector<ArrayableAnimEv> m_animEvs;
    Platform::Ref<Platform::Node> m_target;
    std::vector<ArrayImageData> m_keyData;
    // > 0: a newly shown sprite gets its native size, its larger side at most this
    float m_maxSize = 0.0f;
    std::string m_defaultKeyId;
    std::string m_defaultValueId;
    // the image's opacity after each change
    float m_onAppearAlpha = 1.0f;
    PLATFORM_FIELDS_BASE(PtdArrayable, PtdComponentActive, m_keyEvs, m_valueEvs, m_selectKeyEvs, m_animEvs,
                         m_target, m_keyData, m_maxSize, m_defaultKeyId, m_defaultValueId, m_onAppearAlpha)

private:
    void CheckAuthoredData();
    // Stores `value` under `key` + the component id in the owner's record.
    void Store(const char* key, const std::string& value) const;
    void Play(const ArrayableAnimEv& anim);

    // key -> value id -> sprite; exact comparison
    std::unordered_map<std::string, std::unordered_map<std::string, Platform::SpritePtr>> m_collections;
    Platform::Vec2 m_originScale{1, 1};
    float m_originAlpha = 1.0f;
    // the value list of the current key (in m_keyData), or none
    const std::vector<SpriteData>* m_curValueData = nullptr;
    std::unique_ptr<Tween::CTween<Tween::TweenAnimData>> m_animTween;
    std::string m_key;
    std::string m_value;
};

}  // namespace Pavrel::Pretend
