/*
 * Polls the gallery's picture counter and puts the newest picture on the node's image when the
 * counter has moved.
 */
#include "gallery/components/CapturedPicture.h"

#include "core/PavrelEngine.h"
#include "gallery/InGameGalleryManager.h"
#include "platform/scene/Node.h"

namespace Pavrel::InGameGallery {

void CapturedPicture::Start() {
    auto* engine = Core::PavrelEngine::Instance();
    m_gallery = engine ? engine->GetSystem<InGameGalleryManager>() : nullptr;
    if (m_gallery) m_shown = m_gallery->PicturesTaken();
}

void CapturedPicture::Update(float /*dt*/) {
    if (!m_gallery || m_gallery->PicturesTaken() == m_shown) return;
    // Noted before the image check, so a node without an image does not retry the same picture on
    // later updates.
    m_shown = m_gallery->PicturesTaken();
    if (!GetNode().image) return;
    GetNode().image->sprite = m_gallery->LastPicture();
    GetNode().image->color.a = 1.0f;
}

}  // namespace Pavrel::InGameGallery
