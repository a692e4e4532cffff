#pragma once
#include <cstdint>
#include <vector>

#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "platform/support/Math.h"
#include "pretend/PtdComponentBase.h"

namespace Pavrel::Pretend {

// A paintable area with a fixed number of dot images, made at start from one
// sample image (itself the first dot) and reused once they are used up.
class PtdCanvas : public PtdComponentBase {
public:
    // Makes the dots: the sample and copies of its node, hidden under the area.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // Places one dot at the world position `pos` in `color`; a spot that already
    // has a dot (shown or hidden) is not painted twice.
    void Draw(Platform::Vec3 pos, Platform::Color color);

    // the dots, in creation order
    const std::vector<Platform::Ref<Platform::Node>>& Renderers() const { return m_renderers; }
    // index of the next dot to place
    int32_t CurIdx() const { return m_curIdx; }

    // the paintable area; dots are hung under it
    Platform::Ref<Platform::Node> m_canvasArea;
    // the sample dot, an image; it is itself the first dot
    Platform::Ref<Platform::Node> m_reference;
    // the size every dot is given when placed (canvas units)
    Platform::Vec2 m_size;
    // the number of dots
    int32_t m_maxCapacity = 0;
    // once all dots are used: start again with the first (true) or keep moving the last
    bool m_isRecycleable = false;
    PLATFORM_FIELDS_BASE(PtdCanvas, PtdComponentBase, m_canvasArea, m_reference, m_size, m_maxCapacity,
                         m_isRecycleable)

private:
    bool HasDotAt(Platform::Vec3 pos) const;

    std::vector<Platform::Ref<Platform::Node>> m_renderers;
    int32_t m_curIdx = 0;
};

}  // namespace Pavrel::Pretend
