/*
 * Remembers where a pooled object belongs and puts it back there. InitPoolItem has to run before
 * the first Retain, which writes the recorded values back. IsReleased follows Release and Retain
 * even when the item is missing.
 */
#include "pretend/components/placement/PoolItemData.h"

#include "pretend/PtdObject.h"

namespace Pavrel::Pretend {

void PoolItemData::InitPoolItem() {
    PtdObject* item = m_item.Get();
    if (!item) return;
    const Platform::Rect& rect = item->RootTransform();
    m_originPos = rect.AnchoredPosition();
    m_originRotation = rect.LocalEulerAngles().z;
    m_originTrasformParent = rect.GetNode().Parent();
    m_originParent = item->Parent();
}

void PoolItemData::Release() {
    if (PtdObject* item = m_item.Get()) item->GetNode().SetActive(true);
    IsReleased = true;
}

void PoolItemData::Retain(bool showOnStart) {
    if (PtdObject* item = m_item.Get()) {
        Platform::Rect& rect = item->RootTransform();
        // The node goes home first, because the position and rotation set below are relative to
        // its parent.
        if (Platform::Node* home = m_originTrasformParent.Get()) rect.GetNode().SetParent(home, false);
        rect.SetAnchoredPosition(m_originPos);
        // Only z was recorded, so x and y are written back as they are.
        Platform::Vec3 euler = rect.LocalEulerAngles();
        euler.z = m_originRotation;
        rect.SetLocalEulerAngles(euler);
        rect.SetLocalScale({1, 1, 1});
        item->SetParent(m_originParent.Get());
        item->GetNode().SetActive(showOnStart);
    }
    IsReleased = false;
}

}  // namespace Pavrel::Pretend
