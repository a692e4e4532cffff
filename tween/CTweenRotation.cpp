/*
 * Builds rotation tweens and plays them as explicit start and end pairs. Unlike a plain chain,
 * Play works out each segment itself, because the start angle may need wrapping and a By entry
 * depends on the end before it.
 */
#include "tween/CTweenRotation.h"

namespace Pavrel::Tween {

CTweenRotation::CTweenRotation(TargetType type, Platform::Node& node, RotationData data)
    : CTweenRotation(node.Name(), type, node, std::move(data)) {}

CTweenRotation::CTweenRotation(Platform::Node& node, float rotation, float duration, Easing ease,
                               TargetType type)
    : CTweenRotation(type, node, RotationData(rotation, duration, ease, 0.0f)) {}

CTweenRotation::CTweenRotation(std::string id, TargetType type, Platform::Node& node, RotationData data)
    : CTweenRotation(std::move(id), type, node, std::vector<RotationData>{std::move(data)}) {}

CTweenRotation::CTweenRotation(std::string id, TargetType type, Platform::Node& node,
                               std::vector<RotationData> data, LoopData loop)
    : CTweenEntries(std::move(id), type, node, std::move(data), loop) {}

CTweenRotation::CTweenRotation(std::string id, TargetType type, Platform::Node& node,
                               const std::vector<RotationData>* data, LoopData loop)
    : CTweenEntries(std::move(id), type, node, data, loop) {}

void CTweenRotation::Play() {
    if (!CanPlay()) return;
    const TweenValues current = m_tween.Values();
    // This has to stay ahead of current[0], since an empty result has no first value.
    if (current.size() != 1) return m_tween.Stop();  // the target is gone
    float prev = current[0];
    std::vector<TweenLerpData> segments;
    segments.reserve(Data().size());
    for (const RotationData& e : Data()) {
        // All segments are planned before playback, each from the planned end of the one before:
        // from 90, By 30 then To 0 gives 90 to 120, then 120 to 0.
        const float end = e.m_tween.m_tweenType == TweenType::By ? prev + e.m_rotation : e.m_rotation;
        const float start = prev > 180.0f ? prev - 360.0f : prev;
        segments.emplace_back(start, end, e.m_tween);
        prev = end;
    }
    m_tween.Play(std::move(segments), m_loop);
}

}  // namespace Pavrel::Tween
