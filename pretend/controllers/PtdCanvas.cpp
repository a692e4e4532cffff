/*
 * Builds a fixed pool of dot nodes at start and places them one after another while painting.
 * InitComponent fills m_renderers, and Draw walks it with m_curIdx, moving, sizing, colouring and
 * showing the dot found there. Draw creates no nodes, so painting beyond the capacity reuses dots
 * already placed.
 */
#include "pretend/controllers/PtdCanvas.h"

#include "platform/Engine.h"
#include "platform/scene/Rect.h"
#include "platform/support/Log.h"
#include "util/MathExtensions.h"
#include "util/RectExtensions.h"

namespace Pavrel::Pretend {
namespace {
// dots one canvas may hold: each is a node, and authored data must not be able
// to exhaust memory
constexpr int32_t kMostDots = 4096;
}  // namespace

void PtdCanvas::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentBase::InitComponent(sceneStarter, gameController);
    // Emptied before the checks, so a canvas that fails them has no dots and Draw returns at once.
    m_renderers.clear();
    m_curIdx = 0;
    Platform::Node* reference = m_reference.Get();
    Platform::Node* area = m_canvasArea.Get();
    if (!reference || !reference->image || !area) {
        Platform::Log::Error("canvas " + GetNode().Path() + " needs a canvas area and a reference image");
        return;
    }
    if (m_maxCapacity <= 0 || m_maxCapacity > kMostDots) {
        Platform::Log::Error("canvas " + GetNode().Path() + " has a capacity of " +
                             std::to_string(m_maxCapacity) + ": a canvas holds 1 to " +
                             std::to_string(kMostDots) + " dots");
        return;
    }
    m_renderers.reserve(size_t(m_maxCapacity));
    // Copies start where the sample was authored, so every dot starts alike.
    Platform::Node* home = reference->Parent();
    // The first pass moves the sample itself under the area, which is why its old parent is read
    // before the loop.
    for (int32_t i = 0; i < m_maxCapacity; ++i) {
        Platform::Node* copy = i == 0 ? reference : Platform::Engine::Current().Instantiate(*reference, home);
        if (!copy) break;
        Platform::Node& dot = *copy;
        dot.SetName(reference->Name());
        dot.GetRect().SetAnchoredPosition({0.0f, 0.0f});
        dot.SetParent(area, true);
        dot.SetActive(false);
        m_renderers.emplace_back(&dot);
    }
}

// Depth is ignored: only x and y are compared.
bool PtdCanvas::HasDotAt(Platform::Vec3 pos) const {
    for (const Platform::Ref<Platform::Node>& dot : m_renderers) {
        if (!dot) continue;
        const Platform::Vec3 p = dot->GetRect().Position();
        if (MathExtensions::Approximately(p.x, pos.x) && MathExtensions::Approximately(p.y, pos.y))
            return true;
    }
    return false;
}

void PtdCanvas::Draw(Platform::Vec3 pos, Platform::Color color) {
    if (m_renderers.empty() || HasDotAt(pos)) return;
    const int32_t count = int32_t(m_renderers.size());
    // With 3 dots, the fourth dot to be placed finds index 3: recycling takes slot 0, otherwise
    // slot 2 is moved again, then and on later calls.
    if (m_curIdx >= count) m_curIdx = m_isRecycleable ? 0 : count - 1;
    Platform::Node* dot = m_renderers[size_t(m_curIdx)].Get();
    // Advanced even for an empty slot, so the next call does not simply stop at the same index.
    ++m_curIdx;
    // A dot destroyed by someone else leaves its slot empty.
    if (!dot) return;
    dot->GetRect().SetPosition(pos);
    RectExtensions::SetSize(dot->GetRect(), m_size);
    if (dot->image) dot->image->color = color;
    dot->SetActive(true);
}

}  // namespace Pavrel::Pretend
