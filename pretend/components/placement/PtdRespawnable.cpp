/*
 * Stores the object's place, rotation and parents at init, and Reinit puts them back and starts
 * the scale tween. Respawn then steps that tween, so it has nothing to do until Reinit has run.
 */
#include "pretend/components/placement/PtdRespawnable.h"

#include "pretend/PtdObject.h"
#include "pretend/components/touch/AuthoredFault.h"

namespace Pavrel::Pretend {

void PtdRespawnable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentBase::InitComponent(sceneStarter, gameController);
    PtdObject* owner = Owner();
    if (!owner) return;
    const Platform::Rect& rect = owner->RootTransform();
    m_originPos = rect.AnchoredPosition();
    m_originRotation = rect.LocalEulerAngles().z;
    // The node's parent and the object's own parent are separate links, so both are kept and
    // restored.
    m_originTrasformParent = rect.GetNode().Parent();
    m_originParent = owner->Parent();
    if (m_hasRespawnTween && owner->Tweener().GetExistingTweens(m_respawnTweenId).empty()) {
        AuthoredFault(*this, "m_respawnTweenId", "the object has no tween \"" + m_respawnTweenId + "\"");
        // Switched off so that Reinit does not ask for a tween the object lacks.
        m_hasRespawnTween = false;
    }
}

void PtdRespawnable::Reinit() {
    PtdObject* owner = Owner();
    if (!owner) return;
    Platform::Rect& rect = owner->RootTransform();
    Platform::Node& node = rect.GetNode();
    // Comes before the position, rotation and scale, which are relative to the parent. If the old
    // parent is gone, the node stays where it hangs.
    if (Platform::Node* home = m_originTrasformParent.Get()) node.SetParent(home, true);
    rect.SetAnchoredPosition(m_hasRespawnPos ? m_respawnPos : m_originPos);
    Platform::Vec3 euler = rect.LocalEulerAngles();
    euler.z = m_originRotation;
    rect.SetLocalEulerAngles(euler);
    rect.SetLocalScale({0, 0, 1});
    node.SetSiblingIndex(0);
    owner->SetParent(m_originParent.Get());
    if (m_hasRespawnTween) owner->Tweener().PlayExistingTween({std::string_view(m_respawnTweenId)});
    // With m_respawnTime 3 the growth starts after 3 seconds and lasts 1.
    m_tween =
        std::make_unique<Tween::CTweenScale>(node, Platform::Vec2{1, 1}, m_respawnTime / 3.0f, m_respawnTime,
                                             Tween::Easing::OutBounce, Tween::TargetType::Rect);
    m_tween->Start();
}

bool PtdRespawnable::Respawn(float dt) {
    if (!m_tween) return false;
    // True while the tween runs; the call that sees it end drops it and returns false.
    if (m_tween->UpdateTween(dt)) return true;
    m_tween.reset();
    return false;
}

}  // namespace Pavrel::Pretend
