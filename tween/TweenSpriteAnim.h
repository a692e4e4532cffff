#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "tween/CTween.h"
#include "tween/ITween.h"
#include "tween/SpriteAnimData.h"
#include "tween/TweenCommonData.h"
#include "tween/TweenRecords.h"

namespace Pavrel::Tween {

// A frame animation: one linear segment per clip, and the image shows the clip of
// the segment being played.
class TweenSpriteAnim : public Platform::Behaviour, public ITween, public ITweenTarget<TweenAnimData> {
public:
    TweenCommonData m_tweenData;
    std::vector<SpriteAnimData> m_clips;
    // anchored positions of the first clips; later clips keep the last one set
    std::vector<Platform::Vec2> m_clipPositions;
    LoopData m_loopData;

    // Finds the target's image; without clips or an image the animation is
    // rejected with an error line and never plays.
    void Setup() override;
    const std::string& TweenId() const override { return m_tweenData.m_id; }
    bool IsPlaying() const override { return m_tween && m_tween->IsPlaying(); }
    void Play() override;
    void Stop() override;
    void FastForward() override;
    bool UpdateTween(float dt) override { return m_tween && m_tween->UpdateTween(dt); }
    Platform::Life TweenLife() const override { return LifeToken(); }
    void Replay();

    TweenAnimData& GetTargetData(TweenAnimData& data) override;
    // Shows clip data.CurIdx.
    void SetTargetData(const TweenAnimData& data) override;

    PLATFORM_FIELDS(TweenSpriteAnim, m_tweenData, m_clips, m_clipPositions, m_loopData)

private:
    std::unique_ptr<CTween<TweenAnimData>> m_tween;
    // the node whose image shows the clips
    Platform::Ref<Platform::Node> m_image;
    bool m_valid = false;
};

}  // namespace Pavrel::Tween
