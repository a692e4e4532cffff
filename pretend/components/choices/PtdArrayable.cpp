/*
 * Keeps a current key and value id and shows the sprite stored under that pair. Init builds the
 * lookup table from the authored data; events then change one of the ids, store it in the owner's
 * record and render again, and OnLoaded puts stored ids back. An animation bypasses the table:
 * Play starts a tween with this object as its target, and SetTargetData shows sprites from
 * m_curValueData, the list Render picked for the current key. The tween advances only through
 * UpdateComponent.
 */
#include "pretend/components/choices/PtdArrayable.h"

#include "core/StringExt.h"
#include "platform/scene/Rect.h"
#include "pretend/PtdObject.h"
#include "pretend/components/touch/AuthoredFault.h"
#include "pretend/events/EventMatch.h"
#include "pretend/save/SaveKeys.h"
#include "tween/TweenLerpData.h"
#include "util/ImageExtensions.h"
#include "util/RectExtensions.h"

namespace Pavrel::Pretend {

PtdArrayable::PtdArrayable() = default;
PtdArrayable::~PtdArrayable() = default;

void PtdArrayable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_key = m_defaultKeyId;
    m_value = m_defaultValueId;
    CheckAuthoredData();
    for (const ArrayImageData& key : m_keyData) {
        auto& values = m_collections[key.m_id];
        // A repeated key reaches the same inner map, and emplace keeps the sprite that is already
        // there, so a duplicate can only add value ids the first one lacks.
        for (const SpriteData& value : key.m_valueData) values.emplace(value.m_id, value.m_sprite);
    }
    // Captured for Reinit to put back; without an image the defaults of 1 stay.
    if (Platform::Node* target = m_target.Get(); target && target->image) {
        m_originAlpha = ImageExtensions::Alpha(*target->image);
        m_originScale = RectExtensions::Scale(target->GetRect());
    }
    Render(true);
}

// Reports faults in the authored data and also repairs one: a selector position outside its list
// moves to the nearest end, so with 3 keys -2 becomes 0 and 7 becomes 2.
void PtdArrayable::CheckAuthoredData() {
    const auto error = [this](const std::string& field, const std::string& what) {
        AuthoredFault(*this, field, what);
    };
    const Platform::Node* target = m_target.Get();
    if (!target || !target->image) error("m_target", "no image to show; the array shows nothing");
    if (m_keyData.empty()) error("m_keyData", "an empty table; the image never changes");
    for (size_t i = 0; i < m_keyData.size(); ++i) {
        if (m_keyData[i].m_valueData.empty())
            error("m_keyData[" + std::to_string(i) + "].m_valueData",
                  "key \"" + m_keyData[i].m_id + "\" has no values");
        for (size_t j = 0; j < i; ++j)
            if (m_keyData[j].m_id == m_keyData[i].m_id)
                error("m_keyData[" + std::to_string(i) + "].m_id",
                      "key \"" + m_keyData[i].m_id + "\" is there twice; the first one counts");
    }
    for (size_t k = 0; k < m_selectKeyEvs.size(); ++k) {
        SelectArrayEv& selector = m_selectKeyEvs[k];
        const std::string field = "m_selectKeyEvs[" + std::to_string(k) + "]";
        if (selector.m_ids.empty()) {
            error(field + ".m_ids", "no keys to step through; the selector does nothing");
        } else if (selector.m_idx < 0 || size_t(selector.m_idx) >= selector.m_ids.size()) {
            error(field + ".m_idx", "position " + std::to_string(selector.m_idx) + " is outside its " +
                                        std::to_string(selector.m_ids.size()) +
                                        " keys; it starts at the nearest end");
            selector.m_idx = selector.m_idx < 0 ? 0 : int32_t(selector.m_ids.size()) - 1;
        }
    }
}

void PtdArrayable::Render(bool isInit) {
    const auto entry = m_collections.find(m_key);
    // An unknown key leaves here, before m_curValueData is touched, so the shown sprite and the
    // previous value list both stay.
    if (entry == m_collections.end()) return;
    Platform::Node* target = m_target.Get();
    if (const auto sprite = entry->second.find(m_value);
        sprite != entry->second.end() && target && target->image) {
        target->image->sprite = sprite->second;
        // The first render keeps the image's authored size and opacity.
        if (!isInit) {
            if (m_maxSize > 0.0f) ImageExtensions::SetMaxSize(*target, m_maxSize);
            ImageExtensions::SetAlpha(*target->image, m_onAppearAlpha);
        }
    }
    // The pointer leads into m_keyData, so that vector must not be resized or reordered while the
    // component is in use.
    m_curValueData = nullptr;
    for (const ArrayImageData& key : m_keyData)
        if (StringExt::IsEqual(key.m_id, m_key)) {
            m_curValueData = &key.m_valueData;
            break;
        }
}

// Without an owner or its record nothing is stored, so the choice shows but is not saved.
void PtdArrayable::Store(const char* key, const std::string& value) const {
    if (PtdObject* owner = Owner(); owner && owner->ObjectData())
        owner->ObjectData()->InsertPair(KVData(key + ComponentId(), value));
}

bool PtdArrayable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    // The order of the tests is a priority: key, value, selector, then animation. The first match
    // uses the event up.
    if (FirstMatching(m_keyEvs, ev, scope)) {
        // The event's own id becomes the key; the matching record only lets it through.
        m_key = ev.m_eventId;
        Store(SaveKeys::ArrayableKey, m_key);
        Render(false);
        return true;
    }
    if (FirstMatching(m_valueEvs, ev, scope)) {
        m_value = ev.m_eventId;
        Store(SaveKeys::ArrayableValue, m_value);
        Render(false);
        return true;
    }
    for (size_t k = 0; k < m_selectKeyEvs.size(); ++k) {
        SelectArrayEv& selector = m_selectKeyEvs[k];
        if (selector.m_ids.empty() || !selector.Matches(ev, scope, false)) continue;
        m_key = selector.GetSelected();
        Store(SaveKeys::ArrayableKey, m_key);
        // The selector's index is saved beside the key so that OnLoaded knows which selector to
        // set to the restored key.
        Store(SaveKeys::ArrayableSelectKey, std::to_string(k));
        Render(false);
        return true;
    }
    if (m_curValueData)
        if (const ArrayableAnimEv* anim = FirstMatching(m_animEvs, ev, scope)) {
            Play(*anim);
            return true;
        }
    return false;
}

// Needs a non-null m_curValueData, which the caller checks. Adds one segment per value, because
// frames are picked by segment index and not by the tweened number; a tween still running is
// replaced.
void PtdArrayable::Play(const ArrayableAnimEv& anim) {
    m_animTween = std::make_unique<Tween::CTween<Tween::TweenAnimData>>(*this, GetNode().Name());
    std::vector<Tween::TweenLerpData> segments;
    segments.reserve(m_curValueData->size());
    for (size_t i = 0; i < m_curValueData->size(); ++i)
        segments.emplace_back(0.0f, 1.0f, anim.m_duration, 0.0f);
    m_animTween->Play(std::move(segments), {});
}

Tween::TweenAnimData& PtdArrayable::GetTargetData(Tween::TweenAnimData& data) {
    data.TargetData = {0.0f};
    return data;
}

void PtdArrayable::SetTargetData(const Tween::TweenAnimData& data) {
    Platform::Node* target = m_target.Get();
    if (!m_curValueData || !target || !target->image) return;
    // A key event during an animation can switch to a shorter list: index 3 is skipped when the
    // new key has only 2 values.
    const auto index = size_t(data.CurIdx);
    if (index < m_curValueData->size()) target->image->sprite = (*m_curValueData)[index].m_sprite;
}

void PtdArrayable::UpdateComponent(float dt) {
    // Dropping the finished tween is what makes IsAnimating false.
    if (m_animTween && !m_animTween->UpdateTween(dt)) m_animTween.reset();
}

void PtdArrayable::Reinit() {
    PtdComponentActive::Reinit();
    if (Platform::Node* target = m_target.Get(); target && target->image) {
        ImageExtensions::SetAlpha(*target->image, m_originAlpha);
        RectExtensions::SetScale(target->GetRect(), m_originScale);
    }
}

void PtdArrayable::OnLoaded() {
    PtdComponentActive::OnLoaded();
    PtdObject* owner = Owner();
    if (!owner || !owner->ObjectData()) return;
    const SaveObjectData& data = *owner->ObjectData();
    std::string saved;
    // The key is restored before the selector, which is handed m_key at the end.
    if (data.TryGetString(SaveKeys::ArrayableKey + ComponentId(), saved)) {
        m_key = saved;
        Render(false);
    }
    if (data.TryGetString(SaveKeys::ArrayableValue + ComponentId(), saved)) {
        m_value = saved;
        Render(false);
    }
    int32_t selector = 0;
    // The saved index is checked because the selector list may be shorter than when it was stored.
    if (data.TryGetInt(SaveKeys::ArrayableSelectKey + ComponentId(), selector) && selector >= 0 &&
        size_t(selector) < m_selectKeyEvs.size())
        m_selectKeyEvs[size_t(selector)].SetSelected(m_key);
}

}  // namespace Pavrel::Pretend
