#pragma once
#include <optional>
#include <string>
#include <vector>

#include "tween/CTweenBase.h"
#include "tween/TweenLerpData.h"

namespace Pavrel::Tween {

// A code tween driven by a list of entries, each one segment. The list is either
// owned or shared with its author (a tween behaviour's authored array), in which
// case the author keeps it alive for as long as the tween.
template <class T, class Entry>
class CTweenEntries : public CTweenBase<T> {
protected:
    CTweenEntries(std::string id, TargetType type, Platform::Node& node, std::vector<Entry> data,
                  LoopData loop)
        : CTweenBase<T>(type, node, std::move(id), loop), m_ownedData(std::move(data)), m_data(&m_ownedData) {
        Check(node);
    }
    CTweenEntries(std::string id, TargetType type, Platform::Node& node, const std::vector<Entry>* data,
                  LoopData loop)
        : CTweenBase<T>(type, node, std::move(id), loop), m_data(data ? data : &m_ownedData) {
        Check(node);
    }
    CTweenEntries(const CTweenEntries&) = delete;
    CTweenEntries& operator=(const CTweenEntries&) = delete;

    const std::vector<Entry>& Data() const { return *m_data; }
    bool CanPlay() const { return this->IsValid() && !m_data->empty(); }

    // Segments through the entries from the current value: each ends on its value
    // (To) or on the previous end plus its value (By) and starts where the previous
    // one ended; then plays them.
    template <class ValueOf>
    void PlayChain(ValueOf valueOf) {
        if (!CanPlay()) return;
        TweenValues prev = this->m_tween.Values();
        // the common lone entry needs no list of segments
        if (m_data->size() == 1) {
            const Entry& e = m_data->front();
            const std::optional<TweenValues> end = EndOf(e, prev, valueOf);
            if (!end) return this->m_tween.Stop();
            return this->m_tween.Play(TweenLerpData(prev, *end, e.m_tween), this->m_loop);
        }
        std::vector<TweenLerpData> segments = this->m_tween.TakeSpare();
        segments.reserve(m_data->size());
        for (const Entry& e : *m_data) {
            const std::optional<TweenValues> end = EndOf(e, prev, valueOf);
            if (!end) return this->m_tween.Stop();
            segments.emplace_back(prev, *end, e.m_tween);
            prev = *end;
        }
        this->m_tween.Play(std::move(segments), this->m_loop);
    }

private:
    // Where the entry's segment ends when it starts at prev; none when the target
    // is gone (nothing to read from, nothing to play).
    template <class ValueOf>
    static std::optional<TweenValues> EndOf(const Entry& e, const TweenValues& prev, ValueOf valueOf) {
        const TweenValues value = valueOf(e);
        if (prev.size() != value.size()) return std::nullopt;
        return e.m_tween.m_tweenType == TweenType::By ? prev + value : value;
    }
    void Check(const Platform::Node& node) {
        if (!this->IsValid()) return;  // the driver has already said why
        if (m_data->empty()) return this->Reject(node, "it has no entries");
        for (size_t i = 0; i < m_data->size(); ++i)
            if (!(*m_data)[i].m_tween.m_timeData)
                return this->Reject(node, "entry " + std::to_string(i) + " has no time data");
    }

    std::vector<Entry> m_ownedData;
    const std::vector<Entry>* m_data;
};

}  // namespace Pavrel::Tween
