#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Pavrel::Pretend {

// Swaps an image's sprite for the sprite resource named by the tail of the
// arriving event id: "<folder>/<prefix><tail>", or for one authored sprite.
class PtdResourceLoadable : public PtdComponentActive {
public:
    // The base step; without an authored target image, the component's own.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    std::vector<BaseReceiverEv> m_onShouldLoadSpriteEv;
    // an image; the component's own when not authored
    Platform::Ref<Platform::Node> m_targetImage;
    std::string m_folderName;
    std::string m_fileNamePrefix;
    // show m_selectedImage instead of a resource
    bool m_useSelectedImage = false;
    Platform::SpritePtr m_selectedImage;
    // > 0: the image is sized to its sprite's native size times this
    float m_nativeSizeRatio = 0.0f;
    PLATFORM_FIELDS_BASE(PtdResourceLoadable, PtdComponentActive, m_onShouldLoadSpriteEv, m_targetImage,
                         m_folderName, m_fileNamePrefix, m_useSelectedImage, m_selectedImage,
                         m_nativeSizeRatio)

private:
    // None, after an error line, when there is no such sprite.
    Platform::SpritePtr SpriteFor(std::string_view tail) const;
};

}  // namespace Pavrel::Pretend
