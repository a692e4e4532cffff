#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/components/visuals/PositionData.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Pavrel::Pretend {

// Swaps an image's sprite for the one of its list whose name ends with the tail
// of the arriving event id (authored with StartsWith patterns).
class PtdSpritesLoadable : public PtdComponentActive {
public:
    // The base step; without an authored target image, the component's own.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    // The index of the first sprite whose name ends with `nameIndex` (exact
    // characters), else -1.
    int32_t GetSpriteIndex(std::string_view nameIndex) const;

    std::vector<BaseReceiverEv> m_onShouldLoadSpriteEv;
    std::vector<Platform::SpritePtr> m_spriteList;
    // parallel to m_spriteList
    std::vector<PositionData> m_spritePosition;
    // an image; the component's own when not authored
    Platform::Ref<Platform::Node> m_targetImage;
    // > 0: the image is sized to its sprite's native size times this
    float m_nativeSizeRatio = 0.0f;
    PLATFORM_FIELDS_BASE(PtdSpritesLoadable, PtdComponentActive, m_onShouldLoadSpriteEv, m_spriteList,
                         m_spritePosition, m_targetImage, m_nativeSizeRatio)

private:
    void Load(size_t index);
};

}  // namespace Pavrel::Pretend
