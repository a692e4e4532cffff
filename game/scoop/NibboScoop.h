#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Fields.h"
#include "platform/scene/Object.h"
#include "pretend/components/touch/PtdDraggable.h"
#include "pretend/events/BaseSenderEv.h"

namespace Platform {
class Node;
}

namespace Pavrel::Game {

// The ice-cream scoop: dragged into a tub it loads, dragged over the cone or
// cup it pours one scoop; after m_maxCount pours the activity is done. Events
// carry the scoop's number (and the tub's name), so the scene shows the right
// scoop in the right flavour.
class NibboScoop : public Pretend::PtdDraggable {
public:
    void OnStartGame() override;

    // the part of the scoop that has to touch an area: its bowl
    Platform::Ref<Platform::Node> m_myArea;
    // the one tub, unless m_useMultipleScoopArea
    Platform::Ref<Platform::Node> m_scoopArea;
    bool m_useMultipleScoopArea = false;
    std::vector<Platform::Ref<Platform::Node>> m_scoopAreas;
    // where a loaded scoop pours
    Platform::Ref<Platform::Node> m_pourArea;
    // sent with the scoop's number appended
    Pretend::BaseSenderEv m_scoopEv;
    // sent with the tub's node name appended
    Pretend::BaseSenderEv m_scoopTargetNameEv;
    // sent with the pour's number appended
    Pretend::BaseSenderEv m_pourEv;
    // sent at the end of every drag
    Pretend::BaseSenderEv m_endDragEv;
    // sent once, with the last pour
    Pretend::BaseSenderEv m_doneEv;
    // pours that finish the activity
    int32_t m_maxCount = 0;
    PLATFORM_FIELDS_BASE(NibboScoop, Pretend::PtdDraggable, m_myArea, m_scoopArea, m_useMultipleScoopArea,
                         m_scoopAreas, m_pourArea, m_scoopEv, m_scoopTargetNameEv, m_pourEv, m_endDragEv,
                         m_doneEv, m_maxCount)

    bool IsScooping() const { return m_isScooping; }
    int32_t Counter() const { return m_counter; }

protected:
    void OnSwiping(const UI::SwipeEventData& ev) override;
    void OnEndSwipe(const UI::SwipeEventData& ev) override;

private:
    bool Touches(const Platform::Node* area) const;
    // a copy of the template with `suffix` appended to its event id
    void SendWith(const Pretend::BaseSenderEv& templateEv, const std::string& suffix);

    bool m_isScooping = false;
    int32_t m_counter = 0;
};

}  // namespace Pavrel::Game
