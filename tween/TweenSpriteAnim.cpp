/*
 * Plays image clips by timing alone: the inner tween runs the segments that Play builds, and
 * SetTargetData turns the current segment's index into a sprite, size and position. Play runs
 * Setup itself when the tween or the target node is missing.
 */
#include "tween/TweenSpriteAnim.h"

#include "platform/scene/Node.h"
#include "platform/support/Log.h"
#include "util/ImageExtensions.h"

namespace Pavrel::Tween {

void TweenSpriteAnim::Setup() {
    Platform::Node& target = m_tweenData.GetTweenObject(GetNode());
    m_image = &target;
    m_tween = std::make_unique<CTween<TweenAnimData>>(*this, m_tweenData.m_id);
    // Cleared first, so a repeated Setup that fails cannot keep an earlier success.
    m_valid = false;
    const std::string where = "frame animation \"" + m_tweenData.m_id + "\" on " + target.Path() + ": ";
    if (!target.image)
        Platform::Log::Error(where + "the node has no image");
    else if (m_clips.empty())
        Platform::Log::Error(where + "it has no clips");
    else
        m_valid = true;
}

void TweenSpriteAnim::Play() {
    if (!m_tween || !m_image) Setup();
    if (!m_valid) return;
    std::vector<TweenLerpData> segments;
    segments.reserve(m_clips.size());
    // Segment i must stand for clip i: with three clips, CurIdx 2 shows m_clips[2].
    for (const SpriteAnimData& clip : m_clips) segments.emplace_back(0.0f, 1.0f, clip.m_duration, 0.0f);
    m_tween->Play(std::move(segments), m_loopData);
}

void TweenSpriteAnim::Stop() {
    if (m_tween) m_tween->Stop();
}

void TweenSpriteAnim::FastForward() {
    if (m_tween) m_tween->FastForward();
}

void TweenSpriteAnim::Replay() {
    Stop();
    Play();
}

TweenAnimData& TweenSpriteAnim::GetTargetData(TweenAnimData& data) {
    data.TargetData = {0.0f};
    return data;
}

void TweenSpriteAnim::SetTargetData(const TweenAnimData& data) {
    Platform::Node* node = m_image.Get();
    const auto index = size_t(data.CurIdx);
    // A negative CurIdx becomes a huge size_t and is rejected here too.
    if (!node || !node->image || index >= m_clips.size()) return;
    const SpriteAnimData& clip = m_clips[index];
    node->image->sprite = clip.m_sprite;
    // A maximum of zero or less leaves the node's size alone.
    if (clip.m_maxSize > 0.0f) ImageExtensions::SetMaxSize(*node, clip.m_maxSize);
    if (index < m_clipPositions.size()) node->GetRect().SetAnchoredPosition(m_clipPositions[index]);
}

}  // namespace Pavrel::Tween
