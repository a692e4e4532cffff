/*
 * Picks a sprite from an arriving event and puts it on the target image settled at init. The first
 * matching record decides which tail of the event id is used, and the tail completes the resource
 * path unless one authored sprite is set to be used.
 */
#include "pretend/components/visuals/PtdResourceLoadable.h"

#include "platform/Engine.h"
#include "platform/support/Log.h"
#include "pretend/components/visuals/LoadableImage.h"
#include "pretend/events/EventMatch.h"

namespace Pavrel::Pretend {

void PtdResourceLoadable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    ResolveTargetImage(*this, m_targetImage);
}

bool PtdResourceLoadable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    const BaseReceiverEv* record = FirstMatching(m_onShouldLoadSpriteEv, ev, scope);
    if (!record) return false;
    Platform::Node* target = m_targetImage.Get();
    // True means that a record matched, not that the picture changed: a missing target or sprite
    // returns true as well.
    if (!target || !target->image) return true;
    // A missing sprite leaves the picture as it was rather than a bare rectangle.
    if (Platform::SpritePtr sprite = SpriteFor(EventIdTail(ev, *record))) {
        target->image->sprite = std::move(sprite);
        SizeToNative(*target, m_nativeSizeRatio);
    }
    return true;
}

Platform::SpritePtr PtdResourceLoadable::SpriteFor(std::string_view tail) const {
    if (m_useSelectedImage) {
        if (!m_selectedImage)
            Platform::Log::Error("resource loadable " + GetNode().Path() + " has no selected image");
        return m_selectedImage;
    }
    // Folder "food", prefix "img_" and tail "apple" give "food/img_apple". The slash is added even
    // when the folder name is empty.
    std::string path = m_folderName + "/" + m_fileNamePrefix;
    path += tail;
    return Platform::Engine::Current().GetResources().GetSprite(path);
}

}  // namespace Pavrel::Pretend
